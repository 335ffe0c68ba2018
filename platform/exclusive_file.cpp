#include "platform/exclusive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_beside.h"
#include "platform/write_all.h"

namespace orb::platform {

ExclusiveCreate CreateFileExclusively(const std::string& path, const std::string& text) {
  // Asked first, so that a taken name is answered as such even in a folder we cannot write.
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0) return ExclusiveCreate::kAlreadyThere;
  std::string sibling;
  const int fd = CreateFileBeside(path, &sibling);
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
