/*
 * Fills a temporary file through a callback and renames it over the destination, so path changes
 * only at the last step. Each failure ends in one helper that words the error, and the later steps
 * unlink the temporary first.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_beside.h"

namespace orb::platform {
bool ReplaceFile(const std::string& path, const std::function<bool(FILE*, std::string* why)>& write,
                 std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = "cannot write " + path + ": " + why;
    return false;
  };
  std::string temporary;
  const int fd = CreateFileBeside(path, &temporary);
  if (fd < 0) return fail(std::strerror(errno));
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    // close and unlink can change errno, so the reason is kept before the clean-up.
    const int saved = errno;
    close(fd);
    unlink(temporary.c_str());
    return fail(std::strerror(saved));
  }
  std::string why;
  const bool written = write(file, &why);
  const bool flushed = std::fflush(file) == 0;
  // Taken before fclose, which can change errno and has to run even after a failed write, since it
  // releases the stream and its descriptor.
  const int flush_errno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    unlink(temporary.c_str());
    // The writer's own reason wins; without one, a failed flush gives its errno, and a silent
    // writer or a failed close gives EIO.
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
        // Empty text passes too, as 0 equals 0, and leaves an empty file.
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return true;
        *why = std::strerror(errno);
        return false;
      },
      error);
}

}  // namespace orb::platform
