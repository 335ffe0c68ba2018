// Unsigned numbers of 1 to 8 bytes read out of a byte buffer, in either byte order: the manual
// block is little-endian throughout, an ELF header says which order it uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orb::viewer {

// The number of width bytes at offset of bytes; the caller has checked that they are there.
inline uint64_t UnpackNumber(std::string_view bytes, size_t offset, size_t width,
                             bool big_endian = false) {
  uint64_t value = 0;
  for (size_t k = 0; k < width; ++k) {
    const size_t at = big_endian ? offset + k : offset + width - 1 - k;
    value = (value << 8) | static_cast<uint8_t>(bytes[at]);
  }
  return value;
}

inline uint16_t UnpackU16(std::string_view bytes, size_t offset) {
  return static_cast<uint16_t>(UnpackNumber(bytes, offset, 2));
}

inline uint32_t UnpackU32(std::string_view bytes, size_t offset) {
  return static_cast<uint32_t>(UnpackNumber(bytes, offset, 4));
}

}  // namespace orb::viewer
