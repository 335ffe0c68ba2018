// The manual viewer's own screen layer: the drawing state and the stack of windows it keeps
// over the re-created PC's text screen. The viewer draws every cell itself, straight into the
// text page, and each window keeps the cells it covers until it closes.
//
// Coordinates: screen routines take 1-based screen columns and rows; the raw cell routines
// (put_cell, fill_cells) 0-based ones; window routines (put_text_at, clear_run) window
// coordinates, (1, 1) being the inner top-left cell of the current window and row 0 / column 0
// its frame. The screen itself is the bottom window: its (1, 1) is the screen's top-left cell.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "platform/text_screen.h"

namespace orb::viewer {

// Video memory segments of the two adapters' text pages.
inline constexpr uint16_t kMonoPage = 0xB000;
inline constexpr uint16_t kColourPage = 0xB800;
inline constexpr int16_t kScreenRows = 25;

// Window flags. The low byte is the frame attribute.
namespace window_flag {
inline constexpr uint16_t kFrameAttrMask = 0x00FF;
inline constexpr uint16_t kNoAnimation = 0x0100;  // open and close at once
inline constexpr uint16_t kAtCursor = 0x0200;     // top-left corner at the cursor
inline constexpr uint16_t kCentred = 0x0400;      // centred on the parent window
inline constexpr uint16_t kTextToColumn80 = 0x1000;
inline constexpr uint16_t kShadow = 0x2000;
}  // namespace window_flag

// Flags of the attribute given to put_text_at beside the attribute in the low byte.
namespace text_flag {
inline constexpr uint16_t kRightAligned = 0x0200;
inline constexpr uint16_t kCentred = 0x0400;
// Taken as it is on a colour display, background and all (attribute 7 stays grey on black).
inline constexpr uint16_t kKeepBackground = 0x1000;
}  // namespace text_flag

// Frame characters (code page 437) in the order top-left, top, top-right, right, bottom-right,
// bottom, bottom-left, left.
struct FrameStyle {
  std::array<uint8_t, 8> ch;
  uint8_t top_left() const { return ch[0]; }
  uint8_t top() const { return ch[1]; }
  uint8_t top_right() const { return ch[2]; }
  uint8_t right() const { return ch[3]; }
  uint8_t bottom_right() const { return ch[4]; }
  uint8_t bottom() const { return ch[5]; }
  uint8_t bottom_left() const { return ch[6]; }
  uint8_t left() const { return ch[7]; }
};

// The five frame styles: 0 single vertical and double horizontal lines, 1 double lines, 2 half
// blocks, 3 blank cells in the frame attribute (zero bytes), 4 small dots.
inline constexpr int kFrameStyleCount = 5;
const FrameStyle& FrameStyleOf(int style);

// How callers describe a window: the frame's left column and top row (1-based), the outer size
// including the frame, window flags, the window attribute, the fill character of the inside and
// the frame style.
struct WindowLayout {
  int16_t x = 1;
  int16_t y = 1;
  int16_t width = 0;
  int16_t height = 0;
  uint16_t flags = 0;
  uint8_t attr = 0;
  uint8_t fill = ' ';
  uint8_t style = 0;
};

// One open window. The parent is the window below it on the stack.
struct Window {
  int16_t width = 0;  // outer size including the frame
  int16_t height = 0;
  int16_t x = 0;  // while open: 0-based screen cell of the inner top-left corner
  int16_t y = 0;
  int16_t cursor_x = 1;  // the cursor (1-based) when the window opened, given back at its close
  int16_t cursor_y = 1;
  uint16_t flags = 0;
  uint8_t attr = 0;    // inside and text background; 0 draws the inside in 7
  uint8_t fill = ' ';  // fill character of the inside
  uint8_t frame_style = 0;
  uint8_t frame_attr = 0;    // the frame's attribute as drawn (flags' low byte, resolved)
  int16_t right_limit = 80;  // 1-based column where its text stops: the right frame, or 80
  bool has_shadow = false;
  // The cells under the window (and its shadow), a rectangle of 0-based screen cells.
  int16_t save_x = 0;
  int16_t save_y = 0;
  int16_t save_width = 0;
  int16_t save_height = 0;
  std::vector<platform::Cell> save;
};

// The drawing state and the window stack. windows[0] is the screen itself, which never closes;
// windows.back() is the current window.
struct ScreenLayer {
  explicit ScreenLayer(platform::Machine& machine_in) : machine(machine_in) {}

  platform::Machine& machine;
  bool mono = false;                // monochrome attribute rules
  uint16_t page_seg = kColourPage;  // which adapter's text page the viewer writes
  int16_t cols = 80;
  int16_t screen_rows = kScreenRows;
  uint8_t fill_char = ' ';  // defaults of new windows
  uint8_t window_attr = 7;
  uint8_t text_attr = 7;        // normal text
  uint8_t bright_attr = 15;     // bright text: window titles
  uint8_t inverse_attr = 0x70;  // bars
  uint8_t cur_attr = 7;         // the attribute of the last text written, used where 0 is given
  uint8_t style = 0;            // frame style of the windows opened now
  // One animation pause: a fortieth of four timer ticks, slept, not counted in loop passes.
  std::chrono::microseconds delay_unit = platform::TickLength(4) / 40;
  uint16_t saved_shape = 0x0607;  // the cursor's shape at start, given back by show_cursor
  std::vector<Window> windows;
};

// The current (top) window.
inline Window& CurrentWindow(ScreenLayer& s) {
  return s.windows.back();
}

}  // namespace orb::viewer
