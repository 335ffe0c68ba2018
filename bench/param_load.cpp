// Loading orb.dft: the delivered file, one with 200 MB after its 19 numbers (read no
// further than the numbers), and one with 200 MB of blank lines before them (read through
// with a buffer of its own size). The counter max_rss_MB is the process's peak memory so
// far, so a load that held the file whole would show it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "params/param_file.h"

namespace {

using namespace orb;

const std::string kDelivered =
    " 40.5 \r\n 74.5 \r\n 75 \r\n 6 \r\n 21 \r\n 45 \r\n 0 \r\n 300 \r\n 1100 \r\n .0121 \r\n"
    " .7395 \r\n 9 \r\n 18 \r\n 0 \r\n 97 \r\n 297 \r\n 0 \r\n 10 \r\n 5 \r\n";
constexpr size_t kBulk = 200u << 20;

// The delivered numbers with `before` bytes of line ends ahead of them and `after` bytes of
// one long field behind them, written a megabyte at a time.
std::string MakeFile(const std::string& name, size_t before, size_t after) {
  std::string path = "/tmp/orb_bench_" + std::to_string(getpid()) + "_" + name;
  std::ofstream out(path, std::ios::binary);
  const std::string line_ends(1 << 20, '\n');
  const std::string field(1 << 20, 'x');
  for (size_t n = 0; n < before; n += line_ends.size()) out << line_ends;
  out << kDelivered;
  for (size_t n = 0; n < after; n += field.size()) out << field;
  return path;
}

void Load(benchmark::State& state, const std::string& path) {
  params::ParamSet p;
  model::WorkingCopies w;
  for (auto _ : state) {
    params::ParamLoad(path, p, w);
    benchmark::DoNotOptimize(p);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  std::remove(path.c_str());
}

void BM_LoadDelivered(benchmark::State& state) {
  Load(state, MakeFile("delivered", 0, 0));
}
void BM_Load200MBAfterTheNumbers(benchmark::State& state) {
  Load(state, MakeFile("after", 0, kBulk));
}
void BM_Load200MBOfBlankLinesBeforeTheNumbers(benchmark::State& state) {
  Load(state, MakeFile("before", kBulk, 0));
}

BENCHMARK(BM_LoadDelivered);
BENCHMARK(BM_Load200MBAfterTheNumbers);
BENCHMARK(BM_Load200MBOfBlankLinesBeforeTheNumbers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
