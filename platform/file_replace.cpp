#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orb::platform {
namespace {

// A name beside path that nothing holds yet, created empty with the modes a new file gets
// (the umask applied); -1 with errno set when the folder takes no new file.
int CreateBeside(const std::string& path, std::string* name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = path + ".tmp" + std::to_string(getpid());
    if (attempt > 0) name->append("-").append(std::to_string(attempt));
    const int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::function<bool(FILE*, std::string* why)>& write,
                 std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = "cannot write " + path + ": " + why;
    return false;
  };
  std::string temporary;
  const int fd = CreateBeside(path, &temporary);
  if (fd < 0) return fail(std::strerror(errno));
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const int saved = errno;
    close(fd);
    unlink(temporary.c_str());
    return fail(std::strerror(saved));
  }
  std::string why;
  const bool written = write(file, &why);
  const bool flushed = std::fflush(file) == 0;
  const int flush_errno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    unlink(temporary.c_str());
    if (why.empty()) why = std::strerror(flushed ? EIO : flush_errno);
    return fail(why);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    unlink(temporary.c_str());
    return fail(std::strerror(saved));
  }
  return true;
}

bool ReplaceFileWithText(const std::string& path, const std::string& bytes, std::string* error) {
  return ReplaceFile(
      path,
      [&](FILE* file, std::string* why) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return true;
        *why = std::strerror(errno);
        return false;
      },
      error);
}

}  // namespace orb::platform
