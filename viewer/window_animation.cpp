#include "viewer/window_animation.h"

#include <algorithm>

#include "viewer/frames.h"
#include "viewer/text_writer.h"
#include "viewer/video_page.h"

namespace orb::viewer {
namespace {

// One step: the frame in the window's frame attribute, shown for one pause, then drawn again
// in cur_attr.
void Step(ScreenLayer& s, const Window& w, int x, int y, int width, int height) {
  const FrameStyle& style = FrameStyleOf(w.frame_style);
  DrawFrame(s, x, y, width, height, w.frame_attr, style);
  s.machine.Pause(s.delay_unit);
  DrawFrame(s, x, y, width, height, s.cur_attr, style);
}

}  // namespace

void RestoreCells(ScreenLayer& s, const Window& w, int x, int y, int width, int height) {
  const int left = std::max(x, static_cast<int>(w.save_x));
  const int top = std::max(y, static_cast<int>(w.save_y));
  const int right = std::min(x + width, w.save_x + w.save_width);
  const int bottom = std::min(y + height, w.save_y + w.save_height);
  for (int row = top; row < bottom; ++row) {
    for (int col = left; col < right; ++col) {
      WriteCell(s, col, row, w.save[(row - w.save_y) * w.save_width + (col - w.save_x)]);
    }
  }
}

void AnimateOpen(ScreenLayer& s, const Window& w) {
  const int centre_row = w.height / 2 + w.y;
  const int centre_col = w.width / 2 + w.x;
  // A line three rows high grows across the centre, two columns each side a step...
  int last = 0;
  for (int i = 1; i <= w.width / 4 - 1; ++i) {
    Step(s, w, centre_col - 2 * i, centre_row - 1, 4 * i + 1, 3);
    last = i;
  }
  // ...its middle row is blacked out...
  if (last > 0) fill_cells(s, ' ', 0, centre_col - 2 * last - 1, centre_row, 4 * last + 1);
  // ...and the full width grows up and down, a row each side a step.
  for (int i = 1; i <= w.height / 2 - 1; ++i) {
    Step(s, w, w.x, centre_row - i, w.width, 2 * i + 1);
  }
}

void AnimateClose(ScreenLayer& s, const Window& w) {
  const int outer_x = w.x - 1;
  const int outer_y = w.y - 1;
  const int centre_row = w.height / 2 + outer_y;
  const int centre_col = w.width / 2 + outer_x;
  const FrameStyle& style = FrameStyleOf(w.frame_style);
  // The full width shrinks towards the centre row, the cells outside it given back...
  for (int n = w.height / 2 - 1; n >= 1; --n) {
    const int top = centre_row - n;
    const int bottom = centre_row + n;
    DrawFrame(s, outer_x, top, w.width, 2 * n + 1, w.frame_attr, style);
    RestoreCells(s, w, w.save_x, w.save_y, w.save_width, top - w.save_y);
    RestoreCells(s, w, w.save_x, bottom + 1, w.save_width, w.save_y + w.save_height - bottom - 1);
    s.machine.Pause(s.delay_unit);
    DrawFrame(s, outer_x, top, w.width, 2 * n + 1, s.cur_attr, style);
  }
  // ...then the three-row line shrinks towards the centre column, its ends given back.
  for (int n = w.width / 4 - 1; n >= 2; --n) {
    const int left = centre_col - 2 * n;
    const int right = left + 4 * n;
    Step(s, w, left, centre_row - 1, 4 * n + 1, 3);
    RestoreCells(s, w, left, centre_row - 1, 3, 3);
    RestoreCells(s, w, right - 2, centre_row - 1, 3, 3);
  }
}

}  // namespace orb::viewer
