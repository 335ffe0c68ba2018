// vesper: ORB's sun path in motion, started by the calculator's item 8, by ZOD, or by hand.
#include <cstdio>

#include "platform/terminal/program_main.h"
#include "runtime/program_end.h"
#include "vesper/vesper.h"

int main(int argc, char** /*argv*/) {
  using namespace orb;
  if (argc > 1) {
    std::fprintf(stderr, "vesper: it takes no arguments\nusage: vesper\n");
    return 2;
  }
  return platform::RunOnTerminal("vesper", [](platform::Machine& machine) {
    vesper::Vesper v(machine);
    v.scene.year = machine.clock.Now().year;
    return runtime::RunToEnd([&] {
      vesper::RunVesper(v);
      machine.SetTextMode();
    });
  });
}
