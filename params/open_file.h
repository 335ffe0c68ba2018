// An open file descriptor that is closed on every way out, and the words for what a name
// stands for when it is no regular file.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

namespace orb::params {

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }
  // Closes it now, for the close's own error (a delayed write can fail there); the errno
  // is kept when it does.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

// "a folder", "a named pipe", ...: for "orb.dft is a folder, not a file".
inline const char* KindOfNonFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

}  // namespace orb::params
