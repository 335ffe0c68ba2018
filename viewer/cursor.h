// The hardware cursor, as the BIOS video service places and shapes it (page 0).
#pragma once

#include <cstdint>

#include "viewer/screen_layer.h"

namespace orb::viewer {

// 1-based screen column and row.
void set_cursor(ScreenLayer& s, int col, int row);
int cursor_col(const ScreenLayer& s);
int cursor_row(const ScreenLayer& s);
// Hides the cursor (shape 0x2000); show_cursor gives it the shape found at start.
void hide_cursor(ScreenLayer& s);
void show_cursor(ScreenLayer& s);

}  // namespace orb::viewer
