#include "platform/small_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_write.h"
#include "platform/open_file.h"

namespace orb::platform {
namespace {

SmallFileRead Refused(std::string problem) {
  return {SmallFileRead::Status::kRefused, {}, std::move(problem)};
}

}  // namespace

SmallFileRead ReadSmallFile(const std::string& path, size_t max_bytes) {
  // Non-blocking, so that a named pipe cannot hold the program; the descriptor's own status
  // then says what was opened.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {SmallFileRead::Status::kMissing, {}, {}};
    return Refused(path + ": " + std::strerror(errno));
  }
  const OpenFile file(fd);
  struct stat status {};
  if (fstat(fd, &status) != 0) return Refused(path + ": " + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) {
    return Refused(path + " is " + KindOfNonFile(status.st_mode) + ", not a file");
  }
  SmallFileRead result;
  // One byte more than allowed tells a file at the bound from a longer one.
  result.text.resize(max_bytes + 1);
  size_t have = 0;
  while (have < result.text.size()) {
    const ssize_t n = read(fd, result.text.data() + have, result.text.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(path + ": " + std::strerror(errno));
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  if (have > max_bytes) {
    return Refused(path + " is longer than " + std::to_string(max_bytes) + " bytes");
  }
  result.text.resize(have);
  return result;
}

}  // namespace orb::platform
