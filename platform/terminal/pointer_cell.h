// Which cell of the PC's screen a click in the terminal was on. The text screen and the symbol
// picture stand cell for cell in the terminal's top-left 80 x 25 cells; a pixel picture is
// scaled into a frame of its own (PictureFrame), and a click there counts on the PC cell it
// covers.
//
// Pure computation, tested headless.
#pragma once

#include <optional>

#include "platform/keyboard.h"
#include "platform/terminal/picture_frame.h"

namespace orb::platform::terminal {

// The PC cell (from 1) under the centre of the terminal cell at row, col (from 0), where the PC's cols x rows
// cells are shown in frame; none outside it.
std::optional<Click> PcCellAt(const PictureFrame& frame, int cols, int rows, int row, int col);

// The frame of a screen shown cell for cell.
inline PictureFrame CellForCell(int cols, int rows) {
  return PictureFrame{0, 0, cols, rows};
}

}  // namespace orb::platform::terminal
