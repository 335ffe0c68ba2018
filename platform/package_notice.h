// What every program of the package says of itself after --version: its name and the
// package's version, then the copyright and the licence, the same lines for all three.
#pragma once

#include <string>
#include <string_view>

namespace orb::platform {

inline constexpr const char* kCopyrightAndLicence =
    "Copyright (c) 2026 the ORB developers\n"
    "License: MIT (free to use, change and pass on; no warranty)\n";

// "orbexe (ORB) 1.0.0" and the lines above.
inline std::string VersionText(std::string_view program) {
  return std::string(program) + " (ORB) " ORB_VERSION "\n" + kCopyrightAndLicence;
}

}  // namespace orb::platform
