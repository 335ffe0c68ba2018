// The page viewer: one topic's text in a window, with a cursor line that the keys move and a
// view that scrolls down, up and sideways to keep it in sight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/readme_layout.h"
#include "viewer/screen_layer.h"
#include "viewer/topic_lines.h"
#include "viewer/viewer_run.h"

namespace orb::viewer {

struct PageView {
  PageView(ScreenLayer& s, std::string text_in);

  std::string text;
  int16_t left = 2;  // the text area's origin, in window coordinates
  int16_t top = 1;
  int16_t width = 73;   // text columns; one more is drawn
  int16_t height = 20;  // text rows
  int16_t tab_width = kTabWidth;
  uint8_t text_attr = 7;
  std::vector<std::string> lines;
  int line_total = 0;
  int current = 0;         // the cursor line, 0-based
  int cursor_row = 0;      // the cursor line's row in the text area, 0-based
  int cursor_col = 0;      // the cursor's column in its line, 0-based
  uint8_t hscroll = 0;     // the first column of the lines shown
  bool display_on = true;  // off while a movement is repeated
};

// What the page's window looks like before a topic opens it: place, size and colours.
struct PageWindow {
  int x = 1;
  int y = 2;
  int width = 77;
  int height = 22;
  uint16_t frame_attr = 7;
  uint8_t attr = 7;
};

// Cuts the view's text into lines and fits the window to them: a text shorter than the 20 rows
// or narrower than the 73 columns gets a window of its size, centred, at least 25 wide.
PageWindow FitPage(const ScreenLayer& s, PageView& view, const TopicRecord& record);

// Shows the record's text in view until Enter or Esc; P prints it.
void view_topic(ViewerRun& run, PageView& view, const TopicRecord& record);

// One key's effect on the cursor and the view, without drawing; false for a key that is not a
// movement. The caller redraws the area when the view's rows or their columns changed (the
// result's second part).
struct PageMove {
  bool moved = false;
  bool redraw_area = false;
};
PageMove MovePageCursor(PageView& view, uint16_t key);

// The text area drawn from the view: rows from the line cursor_row above the cursor line,
// columns from hscroll, and the hardware cursor on the cursor's cell.
void DrawPageArea(ScreenLayer& s, PageView& view);

}  // namespace orb::viewer
