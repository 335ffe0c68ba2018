// Fuzz target: the parameter file reader. Any file either loads or ends the program with one
// of its messages; a loaded set, saved and loaded again, comes back to 7 digits and is saved
// as the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "params/param_file.h"
#include "runtime/program_end.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/support/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orb;
  static const fuzzing::ScratchFolder folder;
  const std::string path = folder.File(params::kParamFileName);
  testing::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));

  params::ParamSet loaded;
  model::WorkingCopies w;
  try {
    params::ParamLoad(path, loaded, w);
  } catch (const runtime::ProgramEnd&) {
    return 0;
  }
  // The file keeps 7 digits, so the first save may round a value read with more; from then on
  // the set stays as it is.
  params::ParamSet once, twice;
  params::ParamSave(path, loaded);
  params::ParamLoad(path, once, w);
  params::ParamSave(path, once);
  params::ParamLoad(path, twice, w);
  if (!(twice == once)) std::abort();
  // A start and quit with no edit never changes the file: what the first save wrote, the next
  // start saves again.
  if (params::ParamFileText(once) != params::ParamFileText(loaded)) std::abort();
  for (int k = 1; k <= params::ParamSet::kCount; ++k) {
    const double before = loaded.ByFileIndex(k);
    if (std::fabs(once.ByFileIndex(k) - before) > std::fabs(before) * 6e-7) std::abort();
  }
  return 0;
}
