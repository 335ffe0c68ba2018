// An open file descriptor that is closed on every way out.
#pragma once

#include <unistd.h>

namespace orb::platform {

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

}  // namespace orb::platform
