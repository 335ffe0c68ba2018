// The window stack: windows open over each other, each saving the cells it covers and giving
// them back when it closes. Windows close in the reverse order of their opening.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/screen_layer.h"

namespace orb::viewer {

// Opens a window in the current frame style (ScreenLayer::style) and makes it the current one.
// x, y: the 1-based column and row of the frame's top-left corner; width, height: the outer
// size. flags (window_flag): the frame attribute in the low byte (0: cur_attr; resolved on the
// new window, so a foreground-only one takes the window's background); kAtCursor puts the
// corner at the cursor, kCentred centres the window on the current one; kTextToColumn80 lets its
// text run to column 80; kShadow draws a shadow one column left and one row down (not at the
// screen's left edge, nor when the window reaches row 24); kNoAnimation opens and closes it at
// once. A window that does not fit is moved left and up, never made smaller. attr: inside and
// text background (0: 7); fill: the inside's character. The cursor ends on the inner top-left
// cell.
void open_window(ScreenLayer& s, int x, int y, int width, int height, uint16_t flags, uint8_t attr,
                 uint8_t fill);
// open_window in the layout's frame style, which holds for this window only.
void OpenWindowLayout(ScreenLayer& s, const WindowLayout& layout);
// Closes the current window: its cells, shadow and cursor are given back as they were before it
// opened. The screen itself does not close.
void close_window(ScreenLayer& s);
void close_all_windows(ScreenLayer& s);

// The title on the current window's top frame row: the row redrawn in the frame, the text
// centred on it in bright_attr.
void window_title(ScreenLayer& s, std::string_view text);
// Fills the inside of the current window with its fill character and attribute.
void clear_window(ScreenLayer& s);

}  // namespace orb::viewer
