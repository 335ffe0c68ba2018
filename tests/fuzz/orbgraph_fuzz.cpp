// Fuzz target: the whole graphs program, headless, started on a fuzzed "orb.dft" and driven
// by fuzzed keys. It must end (its Back item, a start-up error, or the keys running out)
// without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "graphs/graphs.h"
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
  testing::WriteFile(path, std::string(input.param_file));

  testing::TestMachine t;
  for (const std::string& key : input.keys) t.keys.Type(key);
  graphs::Graphs g(t.machine);
  g.param_path = path;
  try {
    runtime::RunToEnd([&] { graphs::RunGraphs(g); });
  } catch (const platform::ScriptEnded&) {
  }
  return 0;
}
