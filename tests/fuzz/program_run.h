// The common frame of the whole-program fuzz targets: a fuzz input's parameter file in a
// scratch folder, its keys typed into a fresh headless machine, and the program run until it
// ends or the keys run out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "params/param_file.h"
#include "runtime/program_end.h"
#include "tests/fuzz/program_input.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::fuzzing {

struct FuzzedRun {
  std::string param_path;  // where the program found its "orb.dft"
  std::string param_file;  // the file's text before the run
};

// Runs `run(machine, param_path)` on one fuzz input. A start-up error or Quit ends the program
// through runtime::RunToEnd; keys running out end the script.
template <class Run>
FuzzedRun RunFuzzedProgram(const uint8_t* data, size_t size, Run run) {
  static const ScratchFolder folder;
  const ProgramInput input = SplitProgramInput({reinterpret_cast<const char*>(data), size});
  FuzzedRun fuzzed{folder.File(params::kParamFileName), std::string(input.param_file)};
  testing::WriteFile(fuzzed.param_path, fuzzed.param_file);

  testing::TestMachine t;
  for (const std::string& key : input.keys) t.keys.Type(key);
  // Left drawing once its keys have run out, a program ends after as many polls as 2000 curves
  // of the latitude graphs take (365 each): their 18001 would outlast the fuzzer's time limit.
  t.keys.EndScriptAfterIdlePolls(365L * 2000);
  try {
    runtime::RunToEnd([&] { run(t.machine, fuzzed.param_path); });
  } catch (const platform::ScriptEnded&) {
  }
  return fuzzed;
}

}  // namespace orb::fuzzing
