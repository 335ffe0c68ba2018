/*
 * Maps 0-based cell positions to offsets in the text page and back to the 1-based rows and columns
 * of the machine's screen, dropping whatever falls outside.
 */
#include "viewer/video_page.h"

namespace orb::viewer {
namespace {

using platform::kTextCols;
using platform::kTextRows;

// The cell offset of (x, y) in the page, or -1 outside it.
int Offset(const ScreenLayer& s, int x, int y) {
  // Only the offset is checked, not x: at 80 columns (80, 0) is the same cell as (0, 1).
  const long offset = x + static_cast<long>(y) * s.cols;
  if (offset < 0 || offset >= long{kTextCols} * kTextRows) return -1;
  return static_cast<int>(offset);
}

}  // namespace

platform::Cell ReadCell(const ScreenLayer& s, int x, int y) {
  const int offset = Offset(s, x, y);
  if (offset < 0) return platform::Cell{};
  return s.machine.screen.at(offset / kTextCols + 1, offset % kTextCols + 1);
}

void WriteCell(ScreenLayer& s, int x, int y, platform::Cell cell) {
  const int offset = Offset(s, x, y);
  if (offset < 0) return;
  s.machine.screen.Put(offset / kTextCols + 1, offset % kTextCols + 1, cell);
}

}  // namespace orb::viewer
