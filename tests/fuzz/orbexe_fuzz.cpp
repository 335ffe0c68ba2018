// Fuzz target: the whole calculator, headless, started on a fuzzed "orb.dft" and driven by
// fuzzed keys. It must end (Quit, a start-up error, or the keys running out) without a fault,
// and a file it saved must load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/calculator.h"
#include "params/param_file.h"
#include "runtime/program_end.h"
#include "tests/fuzz/program_run.h"
#include "tests/support/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orb;
  const fuzzing::FuzzedRun run = fuzzing::RunFuzzedProgram(
      data, size, [](platform::Machine& machine, const std::string& path) {
        calc::Calculator calc(machine);
        calc.param_path = path;
        calc::RunCalculator(calc);
      });

  if (testing::ReadFile(run.param_path) != run.param_file) {
    params::ParamSet p;
    model::WorkingCopies w;
    try {
      params::ParamLoad(run.param_path, p, w);
    } catch (const runtime::ProgramEnd&) {
      std::abort();  // the calculator saved a file it cannot read back
    }
  }
  return 0;
}
