// Whole-process timings of the real manual viewer on a pseudo terminal of 80 x 25, started on
// its own:
//   - from process start to the desktop with the manual's title on screen (target < 20 ms),
//   - from process start to the top-level list (its last row) on screen,
//   - from Enter on a topic of 41 lines to its page on screen, the line count on its bottom
//     frame being the last text drawn (target < 5 ms; the page opens without animation),
//   - processor time used while it waits for a key on that page (target 0).
//
// Usage: orb_bench_orbhelp_latency <path to orbhelp> [runs]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/process_usage.h"
#include "bench/pty_child.h"

namespace {

using orb::bench::Clock;
using orb::bench::CpuTicks;
using orb::bench::Median;
using orb::bench::Ms;
using Child = orb::bench::PtyChild;

// The delivered manual: its title, its top-level list's last row, and a topic of 46 lines,
// the first of group A.
constexpr const char* kTitle = "ORB SOLAR ENGINEERING - USER'S GUIDE";
constexpr const char* kLastGroup = "ZOD, the Teaching Lab";
constexpr const char* kGroupOpen = "A.1.  About ORB";
constexpr const char* kPageShown = "Line 1 of 46";

// Esc at every level: the page, the group's list, the top-level list; then the end.
bool Leave(Child& c, int levels) {
  for (int k = 0; k < levels; ++k) {
    usleep(40000);  // more than the terminal's wait for the rest of an escape sequence
    if (!c.Send("\x1b")) return false;
  }
  return c.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <orbhelp> [runs]\n", argv[0]);
    return 2;
  }
  const std::string orbhelp = std::filesystem::absolute(argv[1]).string();
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  const std::string dir = std::filesystem::temp_directory_path().string();

  std::vector<double> start_title, start_list, enter_page;
  long idle_ticks = -1;
  for (int run = 0; run < runs; ++run) {
    auto t0 = Clock::now();
    Child c = Child::Start(orbhelp, dir);
    if (!c.WaitFor(kTitle)) return std::fprintf(stderr, "no title\n"), 1;
    start_title.push_back(Ms(Clock::now() - t0));
    if (!c.WaitFor(kLastGroup)) return std::fprintf(stderr, "no list\n"), 1;
    start_list.push_back(Ms(Clock::now() - t0));
    c.Drain();
    if (!c.Send("\r") || !c.WaitFor(kGroupOpen)) return std::fprintf(stderr, "no group\n"), 1;
    c.Drain();
    for (int k = 0; k < 5; ++k) {
      const auto k0 = Clock::now();
      if (!c.Send("\r") || !c.WaitFor(kPageShown)) return std::fprintf(stderr, "no page\n"), 1;
      enter_page.push_back(Ms(Clock::now() - k0));
      c.Drain();
      if (run == 0 && k == 0) {
        const long before = CpuTicks(c.pid);
        sleep(2);
        idle_ticks = CpuTicks(c.pid) - before;
      }
      usleep(40000);
      if (!c.Send("\x1b") || !c.WaitFor(kGroupOpen)) return std::fprintf(stderr, "no list\n"), 1;
      c.Drain();
    }
    if (!Leave(c, 2)) return std::fprintf(stderr, "did not end\n"), 1;
  }

  std::printf("start to desktop and title on screen: median %.2f ms (target < 20 ms), %d runs\n",
              Median(start_title), runs);
  std::printf("start to the top-level list on screen: median %.2f ms\n", Median(start_list));
  std::printf("Enter to a 46-line topic on screen:   median %.2f ms (target < 5 ms), %zu pages\n",
              Median(enter_page), enter_page.size());
  std::printf(
      "processor time in 2 s of waiting on a page: %ld ticks of %ld per second (target 0)\n",
      idle_ticks, sysconf(_SC_CLK_TCK));
  return 0;
}
