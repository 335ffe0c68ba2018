#include "viewer/cursor.h"

namespace orb::viewer {

void set_cursor(ScreenLayer& s, int col, int row) {
  s.machine.screen.Locate(row, col);
}

int cursor_col(const ScreenLayer& s) {
  return s.machine.screen.col();
}

int cursor_row(const ScreenLayer& s) {
  return s.machine.screen.row();
}

void hide_cursor(ScreenLayer& s) {
  s.machine.screen.SetCursorShape(platform::TextScreen::kCursorHidden);
}

void show_cursor(ScreenLayer& s) {
  s.machine.screen.SetCursorShape(s.saved_shape);
}

}  // namespace orb::viewer
