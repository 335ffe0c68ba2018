// A folder of its own for the files a fuzz target's program writes.
#pragma once

#include <filesystem>
#include <string>

namespace orb::fuzzing {

// The folder the programs keep "orb.dft" in during a run: on a memory file system where there
// is one, since every main-menu item saves the file. Removed at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace orb::fuzzing
