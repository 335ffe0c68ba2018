// What the whole-program fuzz targets and the random-key run feed a program: an "orb.dft" and
// the keys typed after it starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orb::fuzzing {

// A fuzz input: the bytes up to the first NUL are the parameter file, each byte after it is
// one key (KeyOfByte). The file alone, without a NUL, runs the program up to its first wait.
struct ProgramInput {
  std::string_view param_file;
  std::vector<std::string> keys;
};
ProgramInput SplitProgramInput(std::string_view data);

// The key a byte stands for: 0-31 pick the keys a program reacts to specially (the extended
// keys, Enter, Escape, Backspace, Tab and a few control characters), any other byte is typed
// as that character.
std::string KeyOfByte(uint8_t byte);

}  // namespace orb::fuzzing
