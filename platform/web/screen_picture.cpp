/*
 * Turns what the machine shows into RGBA pixels for the canvas and into UTF-8 rows of text. Each
 * of the entry points at the end looks at the screen mode first and then reads either the text
 * screen or the graphics screen. A draw first sizes the caller's picture and then paints every
 * pixel of it, so nothing of an earlier frame remains. The blink phase comes from the caller, and
 * no state is kept here between calls.
 */
#include "platform/web/screen_picture.h"

#include "platform/cp437.h"
#include "platform/cp437_font.h"
#include "platform/graphics_palette.h"

namespace orb::platform {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 14;

void SetSize(ScreenPicture& picture, int width, int height) {
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
}

// Does no bounds check: x and y must lie inside the size last given to SetSize.
void Paint(ScreenPicture& picture, int x, int y, Rgb colour) {
  uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = 255;
}

// The scan lines of the cursor in a 14-line cell. The BIOS shape counts in the adapter's own
// lines: the colour adapter's 8-line shapes (the underline 6-7) are stretched to 14 lines.
std::pair<int, int> CursorLines(uint16_t shape) {
  int first = (shape >> 8) & 0x1F, last = shape & 0x1F;
  if (first < 8 && last < 8) {
    first = first * kCellHeight / 8;
    last = (last + 1) * kCellHeight / 8 - 1;
  }
  if (last >= kCellHeight) last = kCellHeight - 1;
  // A first line beyond the last gives an empty range, and DrawText then draws no cursor.
  return {first, last};
}

void DrawText(const TextScreen& screen, BlinkPhase phase, ScreenPicture& picture) {
  SetSize(picture, kTextCols * kCellWidth, kTextRows * kCellHeight);
  const bool cursor = screen.cursor_visible() && phase.cursor_on;
  const auto [cursor_first, cursor_last] = CursorLines(screen.cursor_shape());
  for (int row = 1; row <= kTextRows; ++row) {
    for (int col = 1; col <= kTextCols; ++col) {
      const Cell cell = screen.at(row, col);
      const Rgb fg = EgaColour(cell.attr & 0x0F);
      // Only three bits are background, as bit 7 means blinking: attribute 0x9E is colour 14 on
      // colour 1, blinking.
      const Rgb bg = EgaColour((cell.attr >> 4) & 0x07);
      const bool hidden = (cell.attr & 0x80) != 0 && !phase.blink_on;
      const bool cursor_here = cursor && row == screen.row() && col == screen.col();
      const Glyph14& glyph = kCp437Font8x14[cell.ch];
      for (int line = 0; line < kCellHeight; ++line) {
        const bool cursor_line = cursor_here && line >= cursor_first && line <= cursor_last;
        for (int x = 0; x < kCellWidth; ++x) {
          // The cursor is inked in the cell's foreground even while a blinking character is
          // hidden. The glyph's highest bit is its leftmost pixel.
          const bool ink = cursor_line || (!hidden && (glyph[line] & (0x80 >> x)) != 0);
          Paint(picture, (col - 1) * kCellWidth + x, (row - 1) * kCellHeight + line, ink ? fg : bg);
        }
      }
    }
  }
}

void DrawGraphics(const GraphicsScreen& screen, BlinkPhase phase, ScreenPicture& picture) {
  SetSize(picture, screen.width(), screen.height());
  const std::vector<uint8_t>& pixels = screen.pixels();
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      Paint(picture, x, y,
            PixelColour(screen.mode(), pixels[static_cast<size_t>(y) * screen.width() + x]));
  // The text cursor of a prompt on the graphics screen: the cell's two lowest lines.
  if (!screen.cursor_visible() || !phase.cursor_on) return;
  const int left = (screen.col() - 1) * screen.cell_width();
  const int top = (screen.row() - 1) * screen.cell_height();
  const Rgb ink = PixelColour(screen.mode(), static_cast<uint8_t>(screen.foreground()));
  // Pixels past the picture's edge are skipped, since Paint would write outside the buffer.
  for (int y = top + screen.cell_height() - 2; y < top + screen.cell_height(); ++y)
    for (int x = left; x < left + screen.cell_width(); ++x)
      if (x < screen.width() && y < screen.height()) Paint(picture, x, y, ink);
}

std::vector<std::string> GraphicsRows(const GraphicsScreen& screen) {
  std::vector<std::string> rows(GraphicsScreen::kRows, std::string(GraphicsScreen::kCols, ' '));
  for (const DrawnCharacter& drawn : screen.drawn_characters()) {
    // Adding 4, half of an 8-pixel glyph, picks the cell under the centre: with cells 8 wide, x =
    // 20 gives column 24 / 8 = 3, not 2.
    const int row = (drawn.y + 4) / screen.cell_height();
    const int col = (drawn.x + 4) / screen.cell_width();
    if (row >= 0 && row < GraphicsScreen::kRows && col >= 0 && col < GraphicsScreen::kCols)
      rows[row][col] = static_cast<char>(drawn.ch);
  }
  // Written text cells go in after the drawn characters, so they win where both fall on one cell.
  for (int row = 1; row <= GraphicsScreen::kRows; ++row)
    for (int col = 1; col <= GraphicsScreen::kCols; ++col)
      if (const GraphicsTextCell& cell = screen.TextAt(row, col); cell.written)
        rows[row - 1][col - 1] = static_cast<char>(cell.ch);
  // Converted last, because a UTF-8 character can take several bytes and the columns above are
  // byte positions.
  for (std::string& row : rows) row = Cp437ToUtf8(row);
  return rows;
}

}  // namespace

void DrawScreen(const Machine& machine, BlinkPhase phase, ScreenPicture& picture) {
  if (machine.screen_mode() == graphics_mode::kText) {
    DrawText(machine.screen, phase, picture);
  } else {
    DrawGraphics(machine.graphics, phase, picture);
  }
}

std::vector<std::string> ScreenRows(const Machine& machine) {
  if (machine.screen_mode() != graphics_mode::kText) return GraphicsRows(machine.graphics);
  std::vector<std::string> rows;
  for (int row = 1; row <= kTextRows; ++row) rows.push_back(machine.screen.RowText(row));
  return rows;
}

bool ScreenBlinks(const Machine& machine) {
  // DrawGraphics uses the phase for the cursor alone, so no cell needs looking at in a graphics
  // mode.
  if (machine.screen_mode() != graphics_mode::kText) return machine.graphics.cursor_visible();
  if (machine.screen.cursor_visible()) return true;
  for (int row = 1; row <= kTextRows; ++row)
    for (int col = 1; col <= kTextCols; ++col)
      if (machine.screen.at(row, col).attr & 0x80) return true;
  return false;
}

}  // namespace orb::platform
