// Whole-process timings of the real calculator on a pseudo terminal of 80 x 25:
//   - from process start to the menu bar on screen (the date is the last text drawn),
//   - from a key to the updated screen (the help line of the newly marked item),
//   - processor time used while it waits for a key, and its resident memory.
//
// Usage: orb_bench_orbexe_latency <path to orbexe> <path to orb.dft> [runs]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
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
using orb::bench::ResidentKb;
using Child = orb::bench::PtyChild;

std::string Today() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", std::localtime(&now));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <orbexe> <orb.dft> [runs]\n", argv[0]);
    return 2;
  }
  const std::string orbexe = std::filesystem::absolute(argv[1]).string();
  const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
  const auto dir =
      std::filesystem::temp_directory_path() / ("orb_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(argv[2], dir / "orb.dft",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string date = Today();

  std::vector<double> start_ms, key_ms, key_bytes;
  size_t first_screen_bytes = 0;
  long idle_ticks = 0, rss_kb = 0;
  for (int run = 0; run < runs; ++run) {
    const auto t0 = Clock::now();
    Child c = Child::Start(orbexe, dir.string());
    if (!c.WaitFor(date)) {
      std::fprintf(stderr, "the bar never appeared\n");
      return 1;
    }
    start_ms.push_back(Ms(Clock::now() - t0));
    first_screen_bytes = c.Drain();

    // Alternate between two items so every key changes the screen.
    for (int k = 0; k < 10; ++k) {
      const bool to_help = k % 2 == 0;
      const auto k0 = Clock::now();
      if (!c.Send(to_help ? "h" : "e")) return 1;
      if (!c.WaitFor(to_help ? "See the user manual" : "PARAMETERS CHANGING")) {
        std::fprintf(stderr, "the key was not answered\n");
        return 1;
      }
      key_ms.push_back(Ms(Clock::now() - k0));
      key_bytes.push_back(static_cast<double>(c.Drain()));
    }

    if (run == 0) {
      const long before = CpuTicks(c.pid);
      sleep(2);
      idle_ticks = CpuTicks(c.pid) - before;
      rss_kb = ResidentKb(c.pid);
    }
    if (!c.Send("9") || !c.WaitFor("QUIT this program")) return 1;
    usleep(20000);
    if (!c.Send("\r") || !c.Finish()) return 1;
  }
  std::filesystem::remove_all(dir);

  std::printf("start to bar on screen: median %.2f ms (target < 20 ms), %d runs\n",
              Median(start_ms), runs);
  std::printf("key to updated screen:  median %.2f ms (target < 5 ms), %zu keys\n", Median(key_ms),
              key_ms.size());
  std::printf("bytes sent: first screen %zu, one menu move median %.0f (target < 300)\n",
              first_screen_bytes, Median(key_bytes));
  std::printf("processor time in 2 s of waiting: %ld ticks of %ld per second (target 0)\n",
              idle_ticks, sysconf(_SC_CLK_TCK));
  std::printf("resident memory while waiting: %ld KB (target < 10240 KB)\n", rss_kb);
  return 0;
}
