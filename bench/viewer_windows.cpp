// The viewer's window layer on a headless machine: opening and closing the page window (77 x 22,
// with its shadow) without the animation, and drawing its 20 text rows of 73 columns, which is
// what opening a topic costs besides reading it; and a window with its animation, the pauses
// noted by the standing clock instead of slept.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "viewer/screen_init.h"
#include "viewer/text_writer.h"
#include "viewer/windows.h"

namespace {

using namespace orb;

struct NoShell : platform::CommandRunner {
  void Run(std::string_view) override {}
};

struct Bench {
  Bench()
      : clock(platform::DateTime{}),
        machine(clock, shell),
        keys(machine, platform::HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys),
        s(machine) {
    viewer::screen_init(s, nullptr);
  }
  platform::FixedClock clock;
  NoShell shell;
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  viewer::ScreenLayer s;
};

void PageWindowWithText(benchmark::State& state) {
  Bench b;
  const std::string line(73, 'x');
  for (auto _ : state) {
    viewer::open_window(b.s, 1, 2, 77, 22,
                        viewer::window_flag::kShadow | viewer::window_flag::kNoAnimation | 0x1E,
                        0x17, ' ');
    for (int row = 1; row <= 20; ++row) viewer::put_text_at(b.s, 2, row, 0x17, line);
    viewer::close_window(b.s);
  }
  benchmark::DoNotOptimize(b.machine.screen.at(3, 3));
}
BENCHMARK(PageWindowWithText);

void AnimatedDialog(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    viewer::open_window(b.s, 20, 7, 40, 9, 0x0F, 0x07, ' ');
    viewer::close_window(b.s);
  }
  state.counters["pauses"] = static_cast<double>(b.clock.sleeps().size()) / state.iterations();
}
BENCHMARK(AnimatedDialog);

}  // namespace

BENCHMARK_MAIN();
