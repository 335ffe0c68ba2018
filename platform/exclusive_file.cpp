#include "platform/exclusive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/write_all.h"

namespace orb::platform {
namespace {

// Opens a file of a name no one else uses beside path, or returns -1.
int OpenHiddenSibling(const std::string& path, std::string& sibling) {
  const std::filesystem::path target(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    sibling = (target.parent_path() / ("." + target.filename().string() + "." +
                                       std::to_string(getpid()) + "." + std::to_string(attempt)))
                  .string();
    const int fd = open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

ExclusiveCreate CreateFileExclusively(const std::string& path, const std::string& text) {
  // Asked first, so that a taken name is answered as such even in a folder we cannot write.
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0) return ExclusiveCreate::kAlreadyThere;
  std::string sibling;
  const int fd = OpenHiddenSibling(path, sibling);
  if (fd < 0) return ExclusiveCreate::kFailed;
  bool written = WriteAll(fd, text) && fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  ExclusiveCreate result = ExclusiveCreate::kFailed;
  if (written) {
    if (link(sibling.c_str(), path.c_str()) == 0) {
      result = ExclusiveCreate::kCreated;
    } else {
      error = errno;
      if (error == EEXIST) result = ExclusiveCreate::kAlreadyThere;
    }
  }
  unlink(sibling.c_str());
  errno = error;
  return result;
}

}  // namespace orb::platform
