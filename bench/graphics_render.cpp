// The graphics screen's cost: drawing a full screen of the graphs' kind, turning it into
// braille cells for a plain terminal, into sixels or kitty's image for a pixel terminal, and
// into a PNG snapshot; one more of a program's own characters on a full record of them; each
// graph of the graphs program drawn and turned into braille cells; and the bytes a terminal
// gets for the picture and for one key typed at a prompt on it.
//
//   orb_bench_graphics_render [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "graphs/analemma.h"
#include "graphs/declination_graph.h"
#include "graphs/equation_of_time_graph.h"
#include "graphs/global_view.h"
#include "graphs/graph_items.h"
#include "graphs/graphs.h"
#include "graphs/graphs_menu.h"
#include "params/param_set.h"
#include "platform/cp437.h"
#include "platform/graphics_screen.h"
#include "platform/headless/headless_front_end.h"
#include "platform/png_snapshot.h"
#include "platform/terminal/braille_renderer.h"
#include "platform/terminal/pixel_painter.h"
#include "ui/display_values.h"

namespace {

using orb::platform::GraphicsScreen;

// About the most a graph puts on the screen: a frame and grid, a thousand curve segments,
// circles, a filled legend and 25 rows of text.
void DrawFullScreen(GraphicsScreen& g) {
  g.SetMode(orb::platform::graphics_mode::kEga640);
  g.Window(0, 0, 366, 100);
  g.Box(1, 0, 365, 100, 11);
  for (int v = 10; v < 100; v += 10)
    g.Line(1, static_cast<float>(v), 365, static_cast<float>(v), 8, 0xAAAA);
  for (int curve = 0; curve < 3; ++curve) {
    float last = 50;
    for (int day = 1; day <= 365; ++day) {
      const float value = 50 + 40 * std::sin((day + curve * 40) * 0.0172f);
      g.Line(static_cast<float>(day - 1), last, static_cast<float>(day), value, 12 + curve);
      last = value;
    }
  }
  for (int i = 0; i < 12; ++i) g.Circle(30.0f * i + 10, 20, 5, 14);
  g.FilledBox(300, 80, 360, 95, 1);
  g.SetColor(15, 0);
  const std::string row =
      orb::platform::Cp437("║ 12:00 ║ -123.45°║ Latitude 45.00° ║ 1234.5 MJ/m² ║ x");
  for (int r = 1; r <= 25; r += 2) {
    g.Locate(r, 1);
    g.Print(row.substr(0, 80));
  }
}

void BM_DrawFullScreen(benchmark::State& state) {
  GraphicsScreen g;
  for (auto _ : state) {
    DrawFullScreen(g);
    benchmark::DoNotOptimize(g.pixels().data());
  }
}
BENCHMARK(BM_DrawFullScreen)->Unit(benchmark::kMicrosecond);

void BM_BrailleCells(benchmark::State& state) {
  GraphicsScreen g;
  DrawFullScreen(g);
  orb::platform::terminal::SymbolPicture picture{};
  for (auto _ : state) {
    orb::platform::terminal::RenderSymbols(g, picture);
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_BrailleCells)->Unit(benchmark::kMicrosecond);

void PaintWith(benchmark::State& state, const char* term) {
  char term_entry[64];
  std::snprintf(term_entry, sizeof term_entry, "TERM=%s", term);
  char* envp[] = {term_entry, nullptr};
  auto painter = orb::platform::terminal::PixelPainter::Create(
      orb::platform::terminal::GraphicsDisplay::kPixels, envp);
  GraphicsScreen g;
  DrawFullScreen(g);
  size_t bytes = 0;
  for (auto _ : state) {
    // The 4:3 picture over cells of 10 x 20 pixels: 67 x 25 of them.
    bytes = painter->Paint(g, 0, 25, 67, 25, 10, 20).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
void BM_Sixels(benchmark::State& state) {
  PaintWith(state, "xterm-256color");
}
void BM_KittyImage(benchmark::State& state) {
  PaintWith(state, "xterm-kitty");
}
BENCHMARK(BM_Sixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KittyImage)->Unit(benchmark::kMillisecond);

void BM_PngSnapshot(benchmark::State& state) {
  GraphicsScreen g;
  DrawFullScreen(g);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("orb_bench_" + std::to_string(getpid()) + ".png"))
          .string();
  for (auto _ : state) {
    std::string error;
    if (!orb::platform::WritePng(g, path, &error)) state.SkipWithError(error.c_str());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_PngSnapshot)->Unit(benchmark::kMicrosecond);

// A program that keeps drawing its own characters over a screen whose record of them is full:
// each new one pushes out the oldest. Per character.
void BM_DrawnCharacterOnAFullRecord(benchmark::State& state) {
  GraphicsScreen g;
  g.Window(0, 0, 640, 350);
  constexpr int kFull = 4 * GraphicsScreen::kRows * GraphicsScreen::kCols;
  for (int i = 0; i < kFull; ++i)
    g.NoteDrawnCharacter(8.0f * (i % 80), 14.0f * (i / 80 % 25), 'x', 15);
  int i = 0;
  for (auto _ : state) {
    g.NoteDrawnCharacter(8.0f * (i % 80), 14.0f * (i / 80 % 25), 'y', 14);
    ++i;
  }
  benchmark::DoNotOptimize(g.drawn_characters().size());
}
BENCHMARK(BM_DrawnCharacterOnAFullRecord)->Unit(benchmark::kNanosecond);

struct NoShell : orb::platform::CommandRunner {
  void Run(std::string_view) override {}
};

// One graph of the graphs program, from its start to its first key wait, on a headless machine
// with the delivered parameters, and the braille cells of what it drew: the part of "drawn and
// on screen" that is the program's own (orb_bench_orbgraph_latency times it whole, terminal
// included).
void BM_GraphInSymbols(benchmark::State& state, void (*graph)(orb::graphs::Graphs&)) {
  orb::platform::FixedClock clock(orb::platform::DateTime{2026, 12, 30, 14, 5, 9, 0});
  NoShell shell;
  orb::platform::Machine machine(clock, shell);
  orb::platform::HeadlessFrontEnd keys(
      machine, orb::platform::HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys);
  orb::graphs::Graphs g(machine);
  orb::ui::ScreenSetup(machine, g.ui.display);
  orb::params::ParamDefaults(g.params);
  orb::params::MakeWorkingCopies(g.params, g.working);
  orb::platform::terminal::SymbolPicture picture{};
  for (auto _ : state) {
    try {
      graph(g);
    } catch (const orb::platform::ScriptEnded&) {  // the graph waits for its first key
    }
    orb::platform::terminal::RenderSymbols(machine.graphics, picture);
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK_CAPTURE(BM_GraphInSymbols, c_declination, orb::graphs::DeclinationGraph)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphInSymbols, d_equation_of_time, orb::graphs::EquationOfTimeGraph)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphInSymbols, d_analemma, orb::graphs::Analemma)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphInSymbols, j_global_view, orb::graphs::GlobalViewGraph)
    ->Unit(benchmark::kMillisecond);

// A graphs-menu item as the menu draws it, GraphNo and LatW set.
template <int Item>
void MenuItem(orb::graphs::Graphs& g) {
  orb::graphs::DispatchGraph(g, Item);
}
BENCHMARK_CAPTURE(BM_GraphInSymbols, e_normal_radiation, MenuItem<5>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphInSymbols, f_site_year_radiation, MenuItem<6>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphInSymbols, g_horizontal_latitudes, MenuItem<7>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphInSymbols, h_vertical_latitudes, MenuItem<8>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphInSymbols, i_tilted_latitudes, MenuItem<9>)
    ->Unit(benchmark::kMillisecond);

// Graph g over the range a file asks with 0, 0.01 and 100000 curves: the bound leaves 9001,
// from 0 to 90 degrees, each of 365 short lines.
void FineLatitudeRange(orb::graphs::Graphs& g) {
  g.params.LatLow() = 0;
  g.params.LatStep() = 0.01f;
  g.params.LatCurves() = 100000;
  orb::params::ApplyLatitudeRangeBound(g.params);
  orb::graphs::DispatchGraph(g, orb::graphs::GraphItemOf('g'));
}
BENCHMARK_CAPTURE(BM_GraphInSymbols, g_9001_latitudes, FineLatitudeRange)
    ->Unit(benchmark::kMillisecond);

// Reads what the demo writes until the terminal is quiet for 300 ms.
long ReadUntilQuiet(int fd) {
  long bytes = 0;
  char buffer[65536];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 300) <= 0) return bytes;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return bytes;
    bytes += n;
  }
}

// The graphics demo on a pseudo terminal of 80 x 25: bytes for its first picture and for one
// key echoed at its prompt.
void TerminalBytes(benchmark::State& state, const char* term, const char* setting) {
  long first = 0;
  long key = 0;
  for (auto _ : state) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 26;
    size.ws_xpixel = 800;
    size.ws_ypixel = 520;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
      setenv("TERM", term, 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("ORB_GRAPHICS", setting, 1);
      execl(ORB_GRAPHICS_DEMO, ORB_GRAPHICS_DEMO, "9", static_cast<char*>(nullptr));
      _exit(127);
    }
    first = ReadUntilQuiet(master);
    if (write(master, "x", 1) != 1) state.SkipWithError("cannot type");
    key = ReadUntilQuiet(master);
    if (write(master, "\bq\r", 3) != 3) state.SkipWithError("cannot type");
    ReadUntilQuiet(master);
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
  }
  state.counters["first_picture_bytes"] = static_cast<double>(first);
  state.counters["key_echo_bytes"] = static_cast<double>(key);
}
void BM_TerminalBytesSymbols(benchmark::State& state) {
  TerminalBytes(state, "xterm-256color", "symbols");
}
void BM_TerminalBytesSixels(benchmark::State& state) {
  TerminalBytes(state, "xterm-256color", "pixels");
}
BENCHMARK(BM_TerminalBytesSymbols)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerminalBytesSixels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
