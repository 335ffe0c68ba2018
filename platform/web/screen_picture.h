// The machine's screen as the page's canvas shows it: RGBA pixels at the adapter's own size
// (the text screen in 8 x 14 character cells, 640 x 350; the graphics screens 640 x 350 or
// 720 x 348), and its characters as 25 rows of text for the page's accessible copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace orb::platform {

struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // row by row, 4 bytes a pixel
};

// Where the blinking things are in their cycle: blinking characters (attribute bit 7) show
// their foreground while blink_on, and a visible cursor is drawn while cursor_on.
struct BlinkPhase {
  bool blink_on = true;
  bool cursor_on = true;
};

// Draws what the machine shows now: its graphics screen in a graphics mode, else the text
// screen.
void DrawScreen(const Machine& machine, BlinkPhase phase, ScreenPicture& picture);

// The 25 rows of characters on show, as UTF-8: the text screen's cells, or the graphics
// screen's text cells with the characters the graphs drew from the 8 x 8 bitmaps in the cells
// under their centres.
std::vector<std::string> ScreenRows(const Machine& machine);

// Whether anything on show blinks, so the page must be drawn again as time passes.
bool ScreenBlinks(const Machine& machine);

}  // namespace orb::platform
