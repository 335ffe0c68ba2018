// Whole-process timings of the real zod on a pseudo terminal of 80 x 25:
//   - from process start to ZOD's menu on screen (target < 20 ms),
//   - from Enter on Compare to the compare table on screen.
// A screen counts as shown when its last text has arrived: the home page's last line under the
// bar for the menu, the table's last note for the compare table.
//
// Usage: orb_bench_zod_latency <path to zod> <path to orb.dft> [runs]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pty_child.h"

namespace {

using orb::bench::Clock;
using orb::bench::Median;
using orb::bench::Ms;
using Child = orb::bench::PtyChild;

constexpr const char* kMenuShown = "ZOD only reads them.";
constexpr const char* kCompareShown = "(cOnstant).";

// Esc at the menu, then the end of the process.
bool Quit(Child& c) {
  usleep(20000);
  if (!c.Send("\x1b")) return false;
  return c.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <zod> <orb.dft> [runs]\n", argv[0]);
    return 2;
  }
  const std::string zod = std::filesystem::absolute(argv[1]).string();
  const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
  const auto dir =
      std::filesystem::temp_directory_path() / ("orb_bench_zod_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(argv[2], dir / "orb.dft",
                             std::filesystem::copy_options::overwrite_existing);
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::filesystem::remove_all(dir);
    return 1;
  };

  std::vector<double> start_menu, enter_compare;
  for (int run = 0; run < runs; ++run) {
    const auto t0 = Clock::now();
    Child c = Child::Start(zod, dir.string(), {});
    if (!c.WaitFor(kMenuShown)) return fail("ZOD's menu never appeared");
    start_menu.push_back(Ms(Clock::now() - t0));
    c.Drain();
    // Compare is the item marked when the menu opens.
    const auto k0 = Clock::now();
    if (!c.Send("\r") || !c.WaitFor(kCompareShown)) return fail("the compare table never appeared");
    enter_compare.push_back(Ms(Clock::now() - k0));
    c.Drain();
    usleep(20000);
    if (!c.Send("\x1b") || !c.WaitFor(kMenuShown)) return fail("no way back from the table");
    c.Drain();
    if (!Quit(c)) return fail("Esc was not answered");
  }
  std::filesystem::remove_all(dir);
  std::printf("start to ZOD's menu on screen:       median %.2f ms (target < 20 ms), %d runs\n",
              Median(start_menu), runs);
  std::printf("Enter to the compare table on screen: median %.2f ms, %d runs\n",
              Median(enter_compare), runs);
  return 0;
}
