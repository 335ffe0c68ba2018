#include "platform/terminal/pointer_cell.h"

namespace orb::platform::terminal {

std::optional<Click> PcCellAt(const PictureFrame& frame, int cols, int rows, int row, int col) {
  const int in_row = row - frame.row;
  const int in_col = col - frame.col;
  if (frame.rows <= 0 || frame.cols <= 0 || in_row < 0 || in_col < 0 || in_row >= frame.rows ||
      in_col >= frame.cols)
    return std::nullopt;
  // The PC cell under the terminal cell's centre.
  return Click{(2 * in_row + 1) * rows / (2 * frame.rows) + 1,
               (2 * in_col + 1) * cols / (2 * frame.cols) + 1};
}

}  // namespace orb::platform::terminal
