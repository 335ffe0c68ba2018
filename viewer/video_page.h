// The text page as video memory: cell (x, y), 0-based, lies at cell offset x + y * cols, so a
// run of cells that passes the row's end goes on at the start of the next row. Cells outside
// the page are not written, and read as blanks.
#pragma once

#include "platform/text_screen.h"
#include "viewer/screen_layer.h"

namespace orb::viewer {

platform::Cell ReadCell(const ScreenLayer& s, int x, int y);
void WriteCell(ScreenLayer& s, int x, int y, platform::Cell cell);

}  // namespace orb::viewer
