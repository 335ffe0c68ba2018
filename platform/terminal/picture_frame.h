// Where the graphics screen's picture goes among the terminal's cells in pixel mode.
//
// The adapters' 640 x 350 and 720 x 348 pixels filled a 4:3 monitor, so their pixels were
// taller than wide; shown in square pixels the sky circles look flat. The picture therefore
// takes the 4:3 shape, as large as fits in the cells given to the PC's screen, centred there
// with blank cells beside it (or above and below, where the cells are very narrow).
//
// Pure computation, tested headless.
#pragma once

namespace orb::platform::terminal {

struct PictureFrame {
  int col = 0;  // first cell column and row, from 0
  int row = 0;
  int cols = 0;  // cells it covers
  int rows = 0;
};

// The frame inside area_cols x area_rows cells of cell_width x cell_height pixels.
PictureFrame FitPicture(int area_cols, int area_rows, int cell_width, int cell_height);

}  // namespace orb::platform::terminal
