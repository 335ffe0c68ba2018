// Printing a section of 40 lines of 60 characters through the printer channel, with the page
// layout of the viewer, to the two kinds of destination of the printer port: a file (a write
// per byte, so that a failure answers the byte that met it) and a command that takes the
// whole job on a pipe at its end (here cat into /dev/null: the cost of the fork and the pipe).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/spool_printer.h"
#include "viewer/printer_channel.h"

namespace {

using namespace orb;

void PrintSection(benchmark::State& state, const platform::PrinterDestination& destination) {
  viewer::PrinterChannel printer(std::make_unique<platform::SpoolPrinter>(destination));
  viewer::PageLayout layout;
  layout.page_length = 64;
  layout.top_line = 3;
  layout.bottom_margin = 3;
  layout.left_margin = 4;
  layout.eject = "\f";
  printer.SetLayout(layout);
  const std::string line(60, 'x');
  for (auto _ : state) {
    printer.Start();
    for (int i = 0; i < 40; ++i) printer.Print("%s\n", line.c_str());
    printer.Put(viewer::kFormFeed);
    printer.End();
  }
}

void ToFile(benchmark::State& state) {
  const std::string path = "/tmp/orb_bench_print_" + std::to_string(getpid()) + ".prn";
  PrintSection(state, {platform::PrinterDestination::Kind::kFile, path});
  std::remove(path.c_str());
}
BENCHMARK(ToFile)->Unit(benchmark::kMicrosecond);

void ToCommand(benchmark::State& state) {
  PrintSection(state, {platform::PrinterDestination::Kind::kCommand, "cat > /dev/null"});
}
BENCHMARK(ToCommand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
