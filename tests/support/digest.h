// A 64-bit FNV-1a digest of bytes, for tests that hold a whole screen or report fixed without
// keeping its text: any changed byte changes the digest.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace orb::testing {

inline uint64_t Digest(std::string_view bytes, uint64_t h = 14695981039346656037ull) {
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// "0x0123456789abcdef": what a test prints for a digest that moved, to paste into its table.
inline std::string DigestHex(uint64_t digest) {
  char hex[24];
  std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(digest));
  return hex;
}

}  // namespace orb::testing
