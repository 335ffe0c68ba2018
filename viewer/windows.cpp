/*
 * Keeps a stack of windows in the ScreenLayer, where the last one pushed is the current one.
 * Opening saves the cells under the window and its shadow, pushes the window, then draws
 * animation, shadow, frame and inside over them. Closing puts cells and cursor back before the
 * pop. A window's x, y hold its outer corner until the frame is drawn and its inner corner
 * afterwards; titling, clearing and closing count on the inner one.
 */
#include "viewer/windows.h"

#include <algorithm>

#include "viewer/attributes.h"
#include "viewer/cursor.h"
#include "viewer/frames.h"
#include "viewer/text_writer.h"
#include "viewer/video_page.h"
#include "viewer/window_animation.h"
#include "viewer/window_geometry.h"

namespace orb::viewer {
namespace {

// The last screen row (0-based) a shadow may not reach into.
constexpr int kLastRow = kScreenRows - 1;

void SaveCells(ScreenLayer& s, Window& w) {
  // A window of no size covers nothing.
  w.save_width = std::max<int16_t>(w.save_width, 0);
  w.save_height = std::max<int16_t>(w.save_height, 0);
  // Needs the clamps above: a negative size converted to size_t would ask for a huge buffer.
  w.save.resize(static_cast<size_t>(w.save_width) * w.save_height);
  for (int row = 0; row < w.save_height; ++row) {
    for (int col = 0; col < w.save_width; ++col) {
      w.save[row * w.save_width + col] = ReadCell(s, w.save_x + col, w.save_y + row);
    }
  }
}

}  // namespace

void open_window(ScreenLayer& s, int x, int y, int width, int height, uint16_t flags, uint8_t attr,
                 uint8_t fill) {
  const Window parent = CurrentWindow(s);
  using namespace window_flag;
  if ((flags & kAtCursor) != 0) {
    x = cursor_col(s);
    y = cursor_row(s);
  } else if ((flags & kCentred) != 0) {
    x = (parent.width - width) / 2 + parent.x;
    y = (parent.height - height) / 2 + parent.y;
  }
  // A window 30 wide at x = 60 on 80 columns gives 90 > 80 and moves to x = 50. One 80 wide comes
  // out at 0, which the x <= 0 test puts back to 1. x must be settled before right_limit is taken
  // from it.
  if (x + width > s.cols) x = s.cols - width;
  if (y + height > s.screen_rows) y = s.screen_rows - height;
  if (x <= 0) x = 1;

  Window w;
  w.width = static_cast<int16_t>(width);
  w.height = static_cast<int16_t>(height);
  w.x = static_cast<int16_t>(x - 1);  // the outer corner until the frame is drawn
  w.y = static_cast<int16_t>(std::max(y - 1, 0));
  w.cursor_x = static_cast<int16_t>(cursor_col(s));
  w.cursor_y = static_cast<int16_t>(cursor_row(s));
  w.flags = flags;
  w.attr = attr;
  w.fill = fill;
  w.frame_style = s.style;
  w.right_limit = static_cast<int16_t>((flags & kTextToColumn80) != 0 ? 80 : x + width - 1);
  // The shadow takes column w.x - 1 and row w.y + height, so both must exist; the saved area then
  // grows by that column and row.
  w.has_shadow = (flags & kShadow) != 0 && w.x > 0 && w.y + height < kLastRow;
  w.save_x = static_cast<int16_t>(w.has_shadow ? w.x - 1 : w.x);
  w.save_y = w.y;
  w.save_width = static_cast<int16_t>(w.has_shadow ? width + 1 : width);
  w.save_height = static_cast<int16_t>(w.has_shadow ? height + 1 : height);
  // Has to run before anything is drawn, or closing would bring back parts of this window.
  SaveCells(s, w);
  s.windows.push_back(std::move(w));

  Window& opened = CurrentWindow(s);
  // Resolved on the new window: a frame attribute without a background takes the window's.
  opened.frame_attr = resolve_attr(s, flags);
  if ((flags & kNoAnimation) == 0) AnimateOpen(s, opened);
  // Whole rows of width cells, shifted one left and one down; the frame and inside drawn next
  // cover all but the left column and bottom row.
  if (opened.has_shadow) {
    for (int row = 1; row <= height; ++row)
      fill_cells(s, ' ', 7, opened.x - 1, opened.y + row, width);
  }
  DrawFrame(s, opened.x, opened.y, width, height, opened.frame_attr,
            FrameStyleOf(opened.frame_style));
  ++opened.x;
  ++opened.y;
  clear_window(s);
  set_cursor(s, opened.x + 1, opened.y + 1);
}

void OpenWindowLayout(ScreenLayer& s, const WindowLayout& layout) {
  // open_window copies s.style into the new window, so the caller's style can be put back straight
  // afterwards.
  const uint8_t previous = s.style;
  s.style = layout.style;
  open_window(s, layout.x, layout.y, layout.width, layout.height, layout.flags, layout.attr,
              layout.fill);
  s.style = previous;
}

void close_window(ScreenLayer& s) {
  if (s.windows.size() <= 1) return;
  const Window& w = CurrentWindow(s);
  if ((w.flags & window_flag::kNoAnimation) == 0) AnimateClose(s, w);
  RestoreCells(s, w, w.save_x, w.save_y, w.save_width, w.save_height);
  set_cursor(s, w.cursor_x, w.cursor_y);
  // w refers into the stack, so the pop comes last.
  s.windows.pop_back();
}

void close_all_windows(ScreenLayer& s) {
  while (s.windows.size() > 1) close_window(s);
}

void window_title(ScreenLayer& s, std::string_view text) {
  const Window& w = CurrentWindow(s);
  // With x, y the inner corner, y - 1 is the top frame row, and width - 2 cells leave both corners
  // standing.
  fill_cells(s, FrameStyleOf(w.frame_style).top(), w.frame_attr, w.x, w.y - 1, w.width - 2);
  put_text_at(s, 0, 0, s.bright_attr | text_flag::kCentred, text);
}

void clear_window(ScreenLayer& s) {
  const Window& w = CurrentWindow(s);
  for (int row = 0; row < InnerHeight(s, w); ++row) {
    fill_cells(s, w.fill, InsideAttr(w), w.x, w.y + row, InnerWidth(s, w));
  }
}

}  // namespace orb::viewer
