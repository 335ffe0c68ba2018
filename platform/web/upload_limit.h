// The bound on a file loaded into the page as orb.dft: a parameter file is a few hundred bytes
// of numbers, so a file many times larger is none, whatever its start holds (the reader takes
// the numbers it needs and ignores the rest).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orb::platform {

// The page refuses a larger one before reading it (orb_page.js uses the same bound).
inline constexpr std::uintmax_t kLargestParameterFile = std::uintmax_t{64} * 1024;

// Why the file at path is no parameter file, from its size alone ("big.dft is larger than
// 64 KB, ..."), or nothing when its size could be one's (or it cannot be read, which the
// reader then says).
std::optional<std::string> OversizeUpload(const std::string& path);

}  // namespace orb::platform
