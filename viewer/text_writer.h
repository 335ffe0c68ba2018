// The viewer's text writer and the raw cell routines.
//
// Texts are code page 437 bytes with inline control bytes, read up to their end or a 0 byte:
//   1      toggles intensity (attribute XOR 0x08)
//   2      swaps the foreground and background colours, keeping blink and intensity
//   3, b   b > 64: foreground b - 64; b = 64: back to the attribute of the call; b = 0 ends the
//          text; b < 64 does nothing
// Every other byte is a character, written to the next cell in the attribute in force.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/screen_layer.h"

namespace orb::viewer {

// Writes text from the 1-based screen column and row, starting in cur_attr. At most
// limit - col cells are written; a limit at or left of col does not limit. The cells run on
// along the row in video memory. The cursor ends on the cell after the last one written.
void put_text(ScreenLayer& s, int col, int row, std::string_view text, int limit);

// The cells text occupies: bytes above 4 count one; 1 and 2 count nothing; 3 and 4 take the
// byte after them along (a 0 there ends the text).
int text_length(std::string_view text);

// Writes text at window coordinates (col, row) of the current window. attr: the attribute
// (resolve_attr, which sets cur_attr), with text_flag::kRightAligned to end the text at the
// window's inner right edge, or text_flag::kCentred to centre it in the window (col is then not
// used). The text stops at the window's right_limit.
void put_text_at(ScreenLayer& s, int col, int row, uint16_t attr, std::string_view text);
// The same, stopping at the 1-based screen column limit instead.
void PutTextAtLimit(ScreenLayer& s, int col, int row, uint16_t attr, int limit,
                    std::string_view text);
// put_text_at of a printf-style text, formatted into 80 bytes (79 characters) first.
void PutFormattedAt(ScreenLayer& s, int col, int row, uint16_t attr, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Raw cell writes at 0-based screen positions, attribute as given.
void put_cell(ScreenLayer& s, int x, int y, uint8_t attr, uint8_t ch);
void fill_cells(ScreenLayer& s, uint8_t ch, uint8_t attr, int x, int y, int count);

// Fills count cells of the current window from window coordinates (col, row) with its fill
// character and attribute (7 for 0), cut at the window's inner right edge.
void clear_run(ScreenLayer& s, int col, int row, int count);
// Every cell of the screen blank in the current window's attribute (7 for 0), the cursor at the
// top left.
void clear_screen(ScreenLayer& s);

}  // namespace orb::viewer
