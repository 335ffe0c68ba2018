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
#include "tests/fuzz/program_input.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orb;
  static const fuzzing::ScratchFolder folder;
  const fuzzing::ProgramInput input =
      fuzzing::SplitProgramInput({reinterpret_cast<const char*>(data), size});
  const std::string path = folder.File(params::kParamFileName);
  const std::string original(input.param_file);
  testing::WriteFile(path, original);

  testing::TestMachine t;
  for (const std::string& key : input.keys) t.keys.Type(key);
  calc::Calculator calc(t.machine);
  calc.param_path = path;
  try {
    runtime::RunToEnd([&] { calc::RunCalculator(calc); });
  } catch (const platform::ScriptEnded&) {
  }

  if (testing::ReadFile(path) != original) {
    params::ParamSet p;
    model::WorkingCopies w;
    try {
      params::ParamLoad(path, p, w);
    } catch (const runtime::ProgramEnd&) {
      std::abort();  // the calculator saved a file it cannot read back
    }
  }
  return 0;
}
