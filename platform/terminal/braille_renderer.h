// The graphics screen as 80 x 25 terminal cells for a terminal without a pixel protocol:
// drawing as braille dots, text as the characters it was written with.
//
// Each terminal cell stands for one character cell of the graphics screen (8 x 14 pixels, or
// 9 x 14 in mode 3) and holds 2 x 4 dots. A dot is lit when any pixel under it differs from the
// cell's background, so a line one pixel thin never vanishes; the dots take the colour most of
// those pixels have. A cell written with a character shows that character in its colours; a
// written blank shows the drawing over it, if any. The characters the program drew itself from
// the 8 x 8 bitmaps, and noted, show in cells chosen label by label (label_placement.h), unless
// text was written there.
//
// Pure computation: no terminal is touched, so it is tested and measured on its own.
#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics_screen.h"

namespace orb::platform::terminal {

struct SymbolCell {
  char32_t ch = U' ';
  uint8_t fg = 7;  // PC text colours 0-15
  uint8_t bg = 0;
  bool operator==(const SymbolCell&) const = default;
};

using SymbolPicture = std::array<SymbolCell, size_t{GraphicsScreen::kRows} * GraphicsScreen::kCols>;

// The braille character with the dots lit that are set in dots[row][column] (4 rows, 2 columns).
char32_t BrailleOf(const std::array<std::array<bool, 2>, 4>& dots);

// The whole screen, row by row.
void RenderSymbols(const GraphicsScreen& screen, SymbolPicture& out);

}  // namespace orb::platform::terminal
