/*
 * Opens a file, measures it once by seeking to its end, and cuts later reads to that size.
 */
#include "viewer/own_file.h"

#include <algorithm>

namespace orb::viewer {

bool OwnFile::Open(const std::string& path) {
  Close();
  stream_.open(path, std::ios::binary);
  if (!stream_.is_open()) return false;
  stream_.seekg(0, std::ios::end);
  const std::streamoff end = stream_.tellg();
  if (!stream_ || end < 0) {
    Close();
    return false;
  }
  size_ = static_cast<uint64_t>(end);
  return true;
}

void OwnFile::Close() {
  if (stream_.is_open()) stream_.close();
  stream_.clear();
  size_ = 0;
}

std::string OwnFile::Read(uint64_t offset, size_t count) {
  if (!stream_.is_open() || offset >= size_) return {};
  // offset is below size_ here, so the subtraction cannot wrap.
  const auto available = static_cast<size_t>(std::min<uint64_t>(count, size_ - offset));
  std::string bytes(available, '\0');
  // A short read leaves the fail bit set, and seekg does nothing on a failed stream.
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(offset));
  stream_.read(bytes.data(), static_cast<std::streamsize>(available));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(stream_.gcount(), 0)));
  return bytes;
}

}  // namespace orb::viewer
