#include "platform/file_beside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace orb::platform {

int CreateFileBeside(const std::string& path, std::string* name, mode_t mode) {
  const std::filesystem::path target(path);
  std::string stem = ".";
  stem += target.filename().string();
  stem += '.';
  stem += std::to_string(getpid());
  stem += '.';
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = (target.parent_path() / (stem + std::to_string(attempt))).string();
    const int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace orb::platform
