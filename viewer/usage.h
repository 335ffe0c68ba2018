// What orbhelp says about itself: its help, its version, and the answer to an unknown option,
// in the form orbexe and orbgraph use. None of it needs the manual or the terminal.
#pragma once

#include <optional>
#include <ostream>

#include "viewer/command_line.h"

namespace orb::viewer {

inline constexpr const char* kUsageLine = "usage: orbhelp [/s] [--help] [--version]";

// Exit status for a command line the viewer cannot run with.
inline constexpr int kBadUsageStatus = 2;

// Answers help and version on out (status 0) and an unknown option on err (one line naming
// it, then the usage line, status 2). Returns nothing when the manual is to be shown.
std::optional<int> AnswerWithoutViewing(const CommandLine& line, std::ostream& out,
                                        std::ostream& err);

}  // namespace orb::viewer
