// A stream buffer reading an open file descriptor, so that a file opened and checked by its
// descriptor is also the one that is read.
#pragma once

#include <unistd.h>

#include <array>
#include <cerrno>
#include <streambuf>

namespace orb::params {

class FileInputBuffer : public std::streambuf {
 public:
  explicit FileInputBuffer(int fd) : fd_(fd) {}
  // The errno of a failed read; 0 while every read went well.
  int error() const { return error_; }

 protected:
  int_type underflow() override {
    ssize_t n = 0;
    do {
      n = read(fd_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) error_ = errno;
    if (n <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  int fd_;
  int error_ = 0;
  std::array<char, 4096> buffer_{};
};

}  // namespace orb::params
