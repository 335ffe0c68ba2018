// The real vesper playing on a pseudo terminal of 80 x 25 (TERM=xterm-256color): how many
// frames a second it shows (at most 10) and how many bytes each frame sends, in symbols
// (target under 4 KB a frame) and in pixels (sixels, the protocol a terminal the database does
// not know for pixels gets). A frame is one burst of output: the loop writes a frame at once
// and then waits for the next, so a pause of kGapMs or more ends it.
//
// Each view is played in turn (1, 2, 3, then Space) from orb.dft's day at noon.
//
// Usage: orb_bench_vesper_frames <path to vesper> <path to orb.dft> [seconds of play]
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pty_child.h"

namespace {

using orb::bench::Clock;
using orb::bench::Ms;
using Child = orb::bench::PtyChild;

constexpr int kGapMs = 40;

struct Played {
  int frames = 0;
  double seconds = 0;
  std::vector<long> bytes;  // by frame
};

// Reads what the child writes for `seconds`, cutting it into frames at the pauses.
Played Watch(Child& c, double seconds) {
  Played played;
  const auto start = Clock::now();
  const auto until =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  auto last = start;
  auto first_frame = start;
  char buf[65536];
  while (Clock::now() < until) {
    pollfd p{c.master, POLLIN, 0};
    if (poll(&p, 1, 10) <= 0) continue;
    const ssize_t n = read(c.master, buf, sizeof buf);
    if (n <= 0) break;
    const auto now = Clock::now();
    if (played.bytes.empty() || Ms(now - last) >= kGapMs) {
      if (played.bytes.empty()) first_frame = now;
      played.bytes.push_back(0);
    }
    played.bytes.back() += n;
    last = now;
  }
  played.frames = static_cast<int>(played.bytes.size());
  played.seconds = Ms(last - first_frame) / 1000.0;
  return played;
}

struct View {
  const char* key;
  const char* name;
};
constexpr View kViews[] = {{"1", "sky"}, {"2", "gnomon"}, {"3", "year"}};

bool Measure(const std::string& vesper, const std::string& dir, const char* graphics,
             const View& view, double seconds) {
  Child c = Child::Start(vesper, dir, {{"ORB_GRAPHICS", graphics}, {"LANG", "C.UTF-8"}});
  // The first picture, then quiet: the loop waits for a key.
  Watch(c, 1.5);
  if (!c.Send(view.key)) return false;
  Watch(c, 0.5);
  if (!c.Send(" ")) return false;
  const Played played = Watch(c, seconds);
  c.Send("q");
  c.Drain();
  const bool ended = c.Finish();
  if (played.frames < 2) {
    std::fprintf(stderr, "%s, %s: no frames while playing\n", graphics, view.name);
    return false;
  }
  long total = 0;
  for (long b : played.bytes) total += b;
  std::vector<long> sorted = played.bytes;
  std::sort(sorted.begin(), sorted.end());
  // The first burst of play is the interval between the shown frames' starts.
  const double rate = (played.frames - 1) / played.seconds;
  std::printf(
      "%-8s %-7s %4d frames in %5.2f s: %5.2f frames a second; bytes a frame: median %6ld,"
      " mean %6ld, largest %6ld%s\n",
      graphics, view.name, played.frames, played.seconds, rate, sorted[sorted.size() / 2],
      total / played.frames, sorted.back(), ended ? "" : " (did not end cleanly)");
  return ended;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <vesper> <orb.dft> [seconds]\n", argv[0]);
    return 2;
  }
  const std::string vesper = std::filesystem::absolute(argv[1]).string();
  const double seconds = argc > 3 ? std::atof(argv[3]) : 5.0;
  const auto dir =
      std::filesystem::temp_directory_path() / ("orb_bench_vesper_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(argv[2], dir / "orb.dft",
                             std::filesystem::copy_options::overwrite_existing);
  bool ok = true;
  for (const char* graphics : {"symbols", "pixels"}) {
    for (const View& view : kViews)
      ok = Measure(vesper, dir.string(), graphics, view, seconds) && ok;
  }
  std::filesystem::remove_all(dir);
  return ok ? 0 : 1;
}
