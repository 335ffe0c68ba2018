// The PC's 80 x 25 colour text screen: cells of (CP437 character, attribute), a cursor and
// the current colours, written the way the programs' PRINT statements write.
//
// An attribute byte holds the foreground in bits 0-3, the background in bits 4-6 and blink
// in bit 7, as on the PC's colour adapter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace orb::platform {

inline constexpr int kTextRows = 25;
inline constexpr int kTextCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Attribute for COLOR fg, bg: foregrounds 16-31 blink; the text mode has eight backgrounds,
// so backgrounds 8-15 show as their dark halves 0-7 (light cyan 11 as cyan 3).
constexpr uint8_t MakeAttribute(int fg, int bg) {
  return static_cast<uint8_t>((fg & 15) | ((bg & 7) << 4) | ((fg & 16) ? 0x80 : 0));
}

class TextScreen : public Console {
 public:
  TextScreen();

  // SCREEN 0 / WIDTH 80: the text mode, cleared, cursor home.
  void SetTextMode();
  // CLS: every cell blank in the current colours, cursor home.
  void Clear() override;
  // COLOR fg, bg.
  void SetColor(int fg, int bg) override;
  uint8_t attribute() const { return attr_; }
  int foreground() const override { return fg_; }
  int background() const override { return bg_; }

  // LOCATE row, col (both from 1). Out-of-range positions are clamped to the screen.
  void Locate(int row, int col) override;
  int row() const override { return row_; }
  int col() const override { return col_; }

  // PRINT text; (no line end): CP437 bytes at the cursor in the current colours. The cursor
  // moves on; past column 80 it goes to the next row, and past row 25 the screen scrolls.
  void Print(std::string_view cp437) override;
  // The line end of PRINT: cursor to column 1 of the next row, scrolling at the bottom.
  void NewLine() override;

  void SetCursorVisible(bool visible) override;
  bool cursor_visible() const override { return cursor_visible_; }
  // The BIOS cursor shape (interrupt 10h, functions 1 and 3): the first scan line of the cursor
  // in the high byte, the last in the low byte; bit 0x2000 hides it. Showing and hiding the
  // cursor keep its scan lines.
  void SetCursorShape(uint16_t shape);
  uint16_t cursor_shape() const {
    return static_cast<uint16_t>(cursor_lines_ | (cursor_visible_ ? 0 : kCursorHidden));
  }
  static constexpr uint16_t kCursorHidden = 0x2000;
  int rows() const override { return kTextRows; }
  int cols() const override { return kTextCols; }

  const Cell& at(int row, int col) const { return cells_[Index(row, col)]; }
  void Put(int row, int col, Cell cell);

  // Bumped on every change, so a front end can tell whether there is anything to show.
  uint64_t revision() const { return revision_; }

  // Row (from 1) as UTF-8 text, and its attributes, for tests and the headless front end.
  std::string RowText(int row) const;
  std::vector<uint8_t> RowAttributes(int row) const;

 private:
  static int Index(int row, int col) { return (row - 1) * kTextCols + (col - 1); }
  void Scroll();
  void Touch() { ++revision_; }

  std::array<Cell, size_t{kTextRows} * kTextCols> cells_{};
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  uint8_t attr_ = 0x07;
  bool cursor_visible_ = false;
  uint16_t cursor_lines_ = 0x0607;  // the colour adapter's underline, lines 6 and 7 of 8
  uint64_t revision_ = 1;
};

}  // namespace orb::platform
