// Whether the terminal database describes a terminal type that the screen can be drawn on.
#pragma once

namespace orb::platform::terminal {

enum class TerminalTypeFit {
  kUsable,
  kUnknown,        // not in the terminal database
  kNoCursorMoves,  // known, but it cannot put the cursor at a given row and column
};

// Looks name up for the terminal on fd and forgets the description again.
TerminalTypeFit CheckTerminalType(const char* name, int fd);

}  // namespace orb::platform::terminal
