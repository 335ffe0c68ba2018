// VESPER's views as a terminal without a pixel protocol shows them: braille cells for the
// drawing, the labels' characters in cells of their own.
#pragma once

#include <cstddef>

#include "platform/graphics_screen.h"
#include "platform/terminal/braille_renderer.h"

namespace orb::vesper::testing {

inline platform::terminal::SymbolPicture SymbolsOf(const platform::GraphicsScreen& screen) {
  platform::terminal::SymbolPicture picture;
  platform::terminal::RenderSymbols(screen, picture);
  return picture;
}

// The cell of text row `row` and column `col`, both from 0.
inline const platform::terminal::SymbolCell& CellAt(
    const platform::terminal::SymbolPicture& picture, int row, int col) {
  return picture[static_cast<size_t>(row) * platform::GraphicsScreen::kCols +
                 static_cast<size_t>(col)];
}

}  // namespace orb::vesper::testing
