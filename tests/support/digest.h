// A 64-bit FNV-1a digest of bytes, for tests that hold a whole screen or report fixed without
// keeping its text: any changed byte changes the digest.
#pragma once

#include <cstdint>
#include <string_view>

namespace orb::testing {

inline uint64_t Digest(std::string_view bytes, uint64_t h = 14695981039346656037ull) {
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace orb::testing
