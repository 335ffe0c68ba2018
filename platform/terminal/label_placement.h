// Which terminal cell shows each character a program drew itself from the 8 x 8 bitmaps.
//
// The graphs write their labels in glyphs of 8 pixels, often closer together than one
// character cell of 14 pixels. Placed one by one, two such labels land in the same cell row and
// garble each other, so characters are placed label by label: a label is a run of noted
// characters in one colour, one after the other, each one glyph pitch (8 units) on from the
// last, across (same y; a character raised or lowered by a mark stays in it) or down (same x; a
// marked character set in the next column beside the one before it, as the comma of
// "LATITUDE,", reads after that one).
//
// A label across goes to the cell row under its centre, one character per cell, centred under
// its pixels; a label down goes to the cell column under it, each character in the row under
// its own centre, or, where glyphs without blanks between them would share rows or a character
// stands aside, one row a character, the rows centred under the glyphs, on the screen and between
// the labels drawn over and under its column (it runs past its glyphs, and would read into them).
// Labels drawn closer than a cell would read as one word ("160140"), so a label wants its cells
// free of text and of earlier labels that are not on its own line, and the cells left and right
// of its characters free of other labels' characters; a row-a-character run also the cells just
// over and under it, of labels drawn after it too.
// Where that fails it goes one row (column) on, or else one back, or a label across one cell left
// or right on its row; failing all, to the first of those lines whose cells alone are free; else it
// stays and the newest character wins each cell. A lone character stays in the cell under its
// centre. Blanks inside a label hold their cells for it but show nothing.
//
// Pure computation over the screen, tested headless.
#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics_screen.h"

namespace orb::platform::terminal {

// Blank, NUL and 0xFF: characters that show nothing of their own.
bool IsBlankCharacter(uint8_t ch);

// For each cell, row by row, the index into screen.drawn_characters() of the character shown
// there, or -1 for none.
using DrawnCellMap = std::array<int, size_t{GraphicsScreen::kRows} * GraphicsScreen::kCols>;

void PlaceDrawnCharacters(const GraphicsScreen& screen, DrawnCellMap& shown);

}  // namespace orb::platform::terminal
