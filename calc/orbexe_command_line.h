// orbexe with options: the reports without a screen, --init, --help and --version. Nothing
// here touches the terminal, so it runs where there is none.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orb::calc {

// Bad input: one line on standard error naming the problem, then the usage line.
inline constexpr int kBadInputStatus = 2;

// Runs the command line and returns the exit status, or nothing when the line asks for the
// calculator on its screen (no options at all, or "--" alone). Everything is made before the
// first byte goes to standard output; output that cannot be written is reported on standard
// error with status 1.
std::optional<int> RunOrbexeCommandLine(std::span<const std::string_view> args);

}  // namespace orb::calc
