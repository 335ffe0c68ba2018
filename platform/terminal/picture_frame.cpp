#include "platform/terminal/picture_frame.h"

#include <algorithm>
#include <cmath>

namespace orb::platform::terminal {

PictureFrame FitPicture(int area_cols, int area_rows, int cell_width, int cell_height) {
  PictureFrame frame{0, 0, area_cols, area_rows};
  if (area_cols <= 0 || area_rows <= 0 || cell_width <= 0 || cell_height <= 0) return frame;
  const double width = static_cast<double>(area_cols) * cell_width;
  const double height = static_cast<double>(area_rows) * cell_height;
  if (width * 3 >= height * 4) {
    // Wider than 4:3: every row, fewer columns.
    const long cols = std::lround(height * 4 / 3 / cell_width);
    frame.cols = static_cast<int>(std::clamp(cols, 1L, static_cast<long>(area_cols)));
    frame.col = (area_cols - frame.cols) / 2;
  } else {
    const long rows = std::lround(width * 3 / 4 / cell_height);
    frame.rows = static_cast<int>(std::clamp(rows, 1L, static_cast<long>(area_rows)));
    frame.row = (area_rows - frame.rows) / 2;
  }
  return frame;
}

}  // namespace orb::platform::terminal
