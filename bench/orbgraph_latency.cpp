// Whole-process timings of the real graphs program on a pseudo terminal of 80 x 25, its
// graphics shown as symbols (braille dots and the written characters):
//   - from process start to the graphs menu on screen,
//   - from process start to graph a on screen, "a" and Enter typed as soon as the menu shows,
//   - from the key that ends graph a to the graphs menu back on screen,
//   - from Enter on item a to graph a on screen,
//   - from Enter on each graph of kGraphs to that graph on screen (target < 30 ms each).
// A screen counts as shown when its last text has arrived: "[Ver. 3.0]" for the menu,
// "Continue" (of "Press Any key to Continue") for graph a, the date prompt for the year graphs,
// the list of zero days for the analemma, the caption's "Latitude" for the global view.
//
// Usage: orb_bench_orbgraph_latency <path to orbgraph> <path to orb.dft> [runs]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/pty_child.h"

namespace {

using orb::bench::Clock;
using orb::bench::Median;
using orb::bench::Ms;
using Child = orb::bench::PtyChild;

Child Start(const std::string& orbgraph, const std::string& dir) {
  return Child::Start(orbgraph, dir, {{"ORB_GRAPHICS", "symbols"}});
}

// Q and Enter at the graphs menu (Q is the item marked when it opens, so Q changes nothing
// on screen), then the end of the process.
bool Quit(Child& c) {
  usleep(20000);
  if (!c.Send("q")) return false;
  usleep(20000);
  if (!c.Send("\r")) return false;
  return c.Finish();
}

constexpr const char* kMenuShown = "[Ver. 3.0]";
constexpr const char* kGraphShown = "Continue";
constexpr const char* kPromptShown = "EXIT";

// A graph drawn from the menu: the key that marks its item and the text of that item; the text
// that shows it is drawn; the keys that leave it, with the screen that comes next and its last
// text when it is one more graph screen to time.
struct TimedGraph {
  const char* name;
  const char* key;
  const char* item;
  const char* shown;
  const char* leave;
  const char* next_name;  // null: the keys go back to the menu
  const char* next_shown;
  const char* next_leave;
};

constexpr TimedGraph kGraphs[] = {
    {"graph c", "c", "Solar Declination", kPromptShown, "x\r", nullptr, nullptr, nullptr},
    {"graph d", "d", "Equation of Time /", kPromptShown, "x\r", "analemma", "12/23", "x"},
    // The global view's last text is its caption's last line.
    {"graph j", "j", "GLOBAL view", "Latitude", "x", nullptr, nullptr, nullptr},
    // The radiation graphs over the year: their prompt comes once the curves are drawn.
    {"graph e", "e", "NORMAL plane", kPromptShown, "x\r", nullptr, nullptr, nullptr},
    {"graph f", "f", "Tilted plane", kPromptShown, "x\r", nullptr, nullptr, nullptr},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <orbgraph> <orb.dft> [runs]\n", argv[0]);
    return 2;
  }
  const std::string orbgraph = std::filesystem::absolute(argv[1]).string();
  const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
  const auto dir =
      std::filesystem::temp_directory_path() / ("orb_bench_graph_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(argv[2], dir / "orb.dft",
                             std::filesystem::copy_options::overwrite_existing);

  std::vector<double> start_menu, start_graph, key_menu, enter_graph;
  std::map<std::string, std::vector<double>> shown;  // per graph screen
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::filesystem::remove_all(dir);
    return 1;
  };
  for (int run = 0; run < runs; ++run) {
    // Start to the menu.
    auto t0 = Clock::now();
    Child c = Start(orbgraph, dir.string());
    if (!c.WaitFor(kMenuShown)) return fail("the graphs menu never appeared");
    start_menu.push_back(Ms(Clock::now() - t0));
    c.Drain();
    if (!Quit(c)) return fail("Q was not answered");

    // Start to graph a, the keys typed as soon as the menu shows.
    t0 = Clock::now();
    c = Start(orbgraph, dir.string());
    if (!c.Send("a") || !c.WaitFor("Sun Path Diagram: Overhead")) return fail("no menu");
    if (!c.Send("\r") || !c.WaitFor(kGraphShown)) return fail("graph a never appeared");
    start_graph.push_back(Ms(Clock::now() - t0));
    c.Drain();

    for (int k = 0; k < 5; ++k) {
      auto k0 = Clock::now();
      if (!c.Send("x") || !c.WaitFor(kMenuShown)) return fail("the key did not end graph a");
      key_menu.push_back(Ms(Clock::now() - k0));
      c.Drain();
      // "a" marks the item (the last one is marked when the menu opens); Enter draws it.
      if (!c.Send("a") || !c.WaitFor("Sun Path Diagram: Overhead")) return fail("no mark");
      c.Drain();
      k0 = Clock::now();
      if (!c.Send("\r") || !c.WaitFor(kGraphShown)) return fail("Enter did not draw graph a");
      enter_graph.push_back(Ms(Clock::now() - k0));
      c.Drain();
    }
    if (!c.Send("x") || !c.WaitFor(kMenuShown)) return fail("no way back");
    c.Drain();

    for (const TimedGraph& graph : kGraphs) {
      if (!c.Send(graph.key) || !c.WaitFor(graph.item)) return fail("no mark");
      c.Drain();
      auto k0 = Clock::now();
      if (!c.Send("\r") || !c.WaitFor(graph.shown)) return fail("a graph never appeared");
      shown[graph.name].push_back(Ms(Clock::now() - k0));
      c.Drain();
      k0 = Clock::now();
      if (!c.Send(graph.leave)) return fail("cannot type");
      if (graph.next_name != nullptr) {
        if (!c.WaitFor(graph.next_shown)) return fail("a second screen never appeared");
        shown[graph.next_name].push_back(Ms(Clock::now() - k0));
        c.Drain();
        if (!c.Send(graph.next_leave)) return fail("cannot type");
      }
      if (!c.WaitFor(kMenuShown)) return fail("no way back from a graph");
      c.Drain();
    }
    if (!Quit(c)) return fail("Q was not answered");
  }
  std::filesystem::remove_all(dir);

  std::printf("start to graphs menu on screen: median %.2f ms, %d runs\n", Median(start_menu),
              runs);
  std::printf("start to graph a on screen:     median %.2f ms (target < 50 ms), %d runs\n",
              Median(start_graph), runs);
  std::printf("key to graphs menu on screen:   median %.2f ms (target < 50 ms), %zu keys\n",
              Median(key_menu), key_menu.size());
  std::printf("Enter to graph a on screen:     median %.2f ms (target < 50 ms), %zu keys\n",
              Median(enter_graph), enter_graph.size());
  for (const auto& [name, times] : shown) {
    std::printf("Enter to %-8s on screen:    median %.2f ms, max %.2f ms (target < 30 ms), %zu\n",
                name.c_str(), Median(times), *std::max_element(times.begin(), times.end()),
                times.size());
  }
  return 0;
}
