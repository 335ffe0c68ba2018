// Small pieces the fuzz targets share: a check that stops the run, and the smallest DOS load
// image a manual block can stand behind.
#pragma once

#include <cstdlib>
#include <string>

namespace orb::fuzzing {

// A broken rule is a crash to libFuzzer, which keeps the input that found it.
inline void Check(bool holds) {
  if (!holds) std::abort();
}

// A DOS executable header for a load image of 64 bytes: one page, 64 bytes of it used.
inline std::string SmallDosImage() {
  std::string image("MZ\x40\0\x01\0", 6);
  image.resize(64, '\0');
  return image;
}

}  // namespace orb::fuzzing
