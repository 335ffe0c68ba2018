// Fuzz target: the whole graphs program, headless, started on a fuzzed "orb.dft" and driven
// by fuzzed keys. It must end (its Back item, a start-up error, or the keys running out)
// without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "graphs/graphs.h"
#include "tests/fuzz/program_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orb;
  fuzzing::RunFuzzedProgram(data, size, [](platform::Machine& machine, const std::string& path) {
    graphs::Graphs g(machine);
    g.param_path = path;
    graphs::RunGraphs(g);
  });
  return 0;
}
