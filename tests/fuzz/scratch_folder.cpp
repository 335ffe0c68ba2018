/*
 * Creates a directory per object and deletes it with its contents on destruction.
 */
#include "tests/fuzz/scratch_folder.h"

#include <unistd.h>

namespace orb::fuzzing {

ScratchFolder::ScratchFolder() {
  static int counter = 0;
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK) == 0
          ? shm
          : std::filesystem::temp_directory_path();
  // The pid separates concurrent processes, the counter folders within one: orb_fuzz_412_0, then
  // orb_fuzz_412_1.
  path_ = base / ("orb_fuzz_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // Takes the removal's error, since an exception leaving a destructor would terminate the
  // program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace orb::fuzzing
