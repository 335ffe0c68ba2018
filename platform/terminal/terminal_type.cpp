#include "platform/terminal/terminal_type.h"

// term.h defines a macro for every terminal capability (lines, columns, cursor_visible, ...),
// so it stays in this file of its own.
#include <curses.h>
#include <term.h>

namespace orb::platform::terminal {

TerminalTypeFit CheckTerminalType(const char* name, int fd) {
  int result = 0;
  if (setupterm(name, fd, &result) != OK) return TerminalTypeFit::kUnknown;
  // Every screen is drawn at fixed rows and columns. curses would run on a terminal that can
  // only write on down the page (a hard copy, or "dumb"), but nothing above its last row
  // would be where the program put it.
  const bool moves_cursor = cursor_address != nullptr && hard_copy == 0;
  del_curterm(cur_term);
  return moves_cursor ? TerminalTypeFit::kUsable : TerminalTypeFit::kNoCursorMoves;
}

}  // namespace orb::platform::terminal
