#include "viewer/cursor.h"

namespace orb::viewer {

void SetCursor(ScreenLayer& s, int col, int row) {
  s.machine.screen.Locate(row, col);
}

int CursorCol(const ScreenLayer& s) {
  return s.machine.screen.col();
}

int CursorRow(const ScreenLayer& s) {
  return s.machine.screen.row();
}

void HideCursor(ScreenLayer& s) {
  s.machine.screen.SetCursorShape(platform::TextScreen::kCursorHidden);
}

void ShowCursor(ScreenLayer& s) {
  s.machine.screen.SetCursorShape(s.saved_shape);
}

}  // namespace orb::viewer
