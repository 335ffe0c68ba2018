/*
 * Keeps the screen as one flat array of cells, addressed by row and column from 1. Writing stamps
 * the current attribute into each cell, so SetColor affects later output only and leaves the
 * revision alone. Changes to cells or cursor end in Touch; Scroll leaves that to NewLine, its
 * caller.
 */
#include "platform/text_screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace orb::platform {

TextScreen::TextScreen() {
  cells_.fill(Cell{' ', attr_});
}

void TextScreen::SetTextMode() {
  fg_ = 7;
  bg_ = 0;
  attr_ = MakeAttribute(fg_, bg_);
  cursor_visible_ = false;
  Clear();
}

void TextScreen::Clear() {
  cells_.fill(Cell{' ', attr_});
  row_ = 1;
  col_ = 1;
  Touch();
}

void TextScreen::SetColor(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
  attr_ = MakeAttribute(fg, bg);
}

void TextScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kTextRows);
  col_ = std::clamp(col, 1, kTextCols);
  Touch();
}

void TextScreen::Print(std::string_view cp437) {
  for (char c : cp437) {
    // Wrapping waits for a character that needs the room: 80 characters from column 1 leave col_
    // at 81, so a NewLine after them moves down one row, not two.
    if (col_ > kTextCols) NewLine();
    cells_[Index(row_, col_)] = Cell{static_cast<uint8_t>(c), attr_};
    ++col_;
  }
  // The cursor rests on the last column until the next character needs the room.
  if (!cp437.empty()) Touch();
}

void TextScreen::NewLine() {
  col_ = 1;
  if (row_ == kTextRows) {
    Scroll();
  } else {
    ++row_;
  }
  Touch();
}

void TextScreen::Scroll() {
  std::copy(cells_.begin() + kTextCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kTextCols, cells_.end(), Cell{' ', attr_});
}

void TextScreen::SetCursorVisible(bool visible) {
  cursor_visible_ = visible;
  Touch();
}

void TextScreen::SetCursorShape(uint16_t shape) {
  cursor_lines_ = shape & 0x1F1F;
  SetCursorVisible((shape & kCursorHidden) == 0);
}

void TextScreen::Put(int row, int col, Cell cell) {
  cells_[Index(row, col)] = cell;
  Touch();
}

std::string TextScreen::RowText(int row) const {
  std::string bytes;
  for (int c = 1; c <= kTextCols; ++c) bytes += static_cast<char>(at(row, c).ch);
  return Cp437ToUtf8(bytes);
}

std::vector<uint8_t> TextScreen::RowAttributes(int row) const {
  std::vector<uint8_t> attrs;
  for (int c = 1; c <= kTextCols; ++c) attrs.push_back(at(row, c).attr);
  return attrs;
}

}  // namespace orb::platform
