// The hardware cursor, as the BIOS video service places and shapes it (page 0).
#pragma once

#include <cstdint>

#include "viewer/screen_layer.h"

namespace orb::viewer {

// 1-based screen column and row.
void SetCursor(ScreenLayer& s, int col, int row);
int CursorCol(const ScreenLayer& s);
int CursorRow(const ScreenLayer& s);
// Hides the cursor (shape 0x2000); ShowCursor gives it the shape found at start.
void HideCursor(ScreenLayer& s);
void ShowCursor(ScreenLayer& s);

}  // namespace orb::viewer
