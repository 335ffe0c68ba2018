// The viewer's own executable, open for binary reading for the whole run. Every read is
// bounded by the file's size, so a damaged block can never make the viewer read past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace orb::viewer {

class OwnFile {
 public:
  bool Open(const std::string& path);
  void Close();
  bool is_open() const { return stream_.is_open(); }
  uint64_t size() const { return size_; }

  // count bytes from offset, fewer where the file ends first, none past its end.
  std::string Read(uint64_t offset, size_t count);

 private:
  std::ifstream stream_;
  uint64_t size_ = 0;
};

}  // namespace orb::viewer
