// The PC's graphics screen: SCREEN 9 (EGA, 640 x 350, 16 colours) and SCREEN 3 (monochrome
// graphics, 720 x 348), with logical windows, the drawing statements of the graphs and text
// written at character cells. It keeps the pixels, and what was written as text, so that a
// front end can show the text as real characters.
//
// Drawing is clipped to the screen. Coordinates outside it, however large, draw nothing there;
// a coordinate that is not a number draws nothing at all.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/cp437_font.h"
#include "platform/drawing_record.h"

namespace orb::platform {

namespace graphics_mode {
inline constexpr int kText = 0;
inline constexpr int kMono720 = 3;  // 720 x 348, 2 colours, 9 x 14 character cells
inline constexpr int kEga640 = 9;   // 640 x 350, 16 colours, 8 x 14 character cells
}  // namespace graphics_mode

// The pixel grids of the two graphics modes.
inline constexpr int kEgaWidth = 640;  // mode 9, pixels
inline constexpr int kEgaHeight = 350;
inline constexpr int kMonoWidth = 720;  // mode 3, pixels
inline constexpr int kMonoHeight = 348;

// Height over width of one pixel on the adapter's 4:3 monitor, the values the graphs scale
// with: 350 lines of 640 pixels (3/350 over 4/640 is 1.37) and 348 lines of 720 (1.55).
inline constexpr float kPixelAspectEga = 1.36f;
inline constexpr float kPixelAspectMono = 1.55f;

// One full turn, the end angle of a whole circle.
inline constexpr float kFullTurn = 6.283186f;

// One character cell as it was last written by Print.
struct GraphicsTextCell {
  uint8_t ch = ' ';
  uint8_t colour = 0;      // foreground
  uint8_t background = 0;  // background
  bool written = false;    // false: the cell holds only drawing
  bool operator==(const GraphicsTextCell&) const = default;
};

// A character a program drew itself from the 8 x 8 bitmaps (the graphs' own text renderer),
// noted so that a front end without pixels can show it as the character.
struct DrawnCharacter {
  int x = 0;  // pixel of the top left corner of its 8 x 8 cell
  int y = 0;
  uint8_t ch = ' ';
  uint8_t colour = 0;
  bool operator==(const DrawnCharacter&) const = default;
};

// The characters drawn, oldest first. A deque: once the record is full, each new character
// pushes out the oldest at the front.
using DrawnCharacters = std::deque<DrawnCharacter>;

class GraphicsScreen : public Console {
 public:
  GraphicsScreen();

  // SCREEN mode (3 or 9; any other mode is ignored): cleared to colour 0, the window reset to
  // the pixel grid, the colours 15 on 0 (1 on 0 for mode 3), cursor home and hidden.
  void SetMode(int mode);
  int mode() const { return mode_; }
  int width() const { return width_; }    // pixels
  int height() const { return height_; }  // pixels

  // WINDOW (x1, y1)-(x2, y2): logical coordinates with y growing upward. The corners may come
  // in any order; the smaller x is the left edge, the smaller y the bottom edge. A window
  // without width or height is ignored.
  void Window(float x1, float y1, float x2, float y2);
  // WINDOW SCREEN (x1, y1)-(x2, y2): the same with y growing downward (smaller y on top).
  void WindowScreen(float x1, float y1, float x2, float y2);
  // Back to the pixel grid (no WINDOW).
  void ResetWindow();
  // Logical coordinates to the pixel grid, not yet rounded: the window's corners land on
  // the centres of the screen's corner pixels.
  float PixelX(float x) const;
  float PixelY(float y) const;

  // PSET (x, y), colour.
  void PSet(float x, float y, int colour);
  // LINE (x1, y1)-(x2, y2), colour, , style: a 16-bit mask repeated along the line from its
  // first point, bit 15 first; pixels of a 0 bit keep what they had.
  void Line(float x1, float y1, float x2, float y2, int colour, uint16_t style = 0xFFFF);
  // LINE ..., colour, B and BF.
  void Box(float x1, float y1, float x2, float y2, int colour);
  void FilledBox(float x1, float y1, float x2, float y2, int colour);
  // CIRCLE (x, y), radius, colour, start, end, aspect. The radius is in horizontal window
  // units, turned into pixels with the window's horizontal scale. aspect is the y radius over
  // the x radius in pixels: below 1 the radius is the x radius, above 1 the y radius. start and
  // end in radians counter-clockwise from 3 o'clock as seen on the screen; the arc runs from
  // start to end, through 0 when end < start. A negative angle also draws the radius to that
  // end of the arc, at the angle's size.
  void Circle(float x, float y, float radius, int colour);
  void Arc(float x, float y, float radius, int colour, float start, float end);
  void Circle(float x, float y, float radius, int colour, float start, float end, float aspect);
  // The aspect CIRCLE uses when none is given: round on the screen of this mode, the inverse
  // of its pixel aspect (kPixelAspectEga or kPixelAspectMono).
  float DefaultAspect() const;

  // The pixel at (px, py) of the pixel grid: 0-15 in mode 9, 0 or 1 in mode 3; 0 outside the
  // screen.
  uint8_t Pixel(int px, int py) const;
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // width * height, by rows

  // Notes that the program has drawn ch from its 8 x 8 bitmap with the cell's top left corner at
  // the logical point (x, y). The pixels stay as drawn; a front end that shows the screen in
  // character cells shows ch in the cell under the glyph's centre. Forgotten with its pixels:
  // when the screen is cleared, or a text cell or a filled box paints over the glyph's centre.
  void NoteDrawnCharacter(float x, float y, uint8_t ch, int colour);
  const DrawnCharacters& drawn_characters() const { return drawn_; }

  // The 8 x 8 bitmaps of the display BIOS's table (codes 0-127; 128-255 are there too), for
  // the graphs' own text.
  static const Glyph8& Glyph8x8(uint8_t code);

  // Console: text at character cells (25 rows; 80 columns), each drawn with the 8 x 14 font
  // in the foreground colour over the background colour. Mode 3's cells are 9 pixels wide:
  // the ninth column repeats the eighth for the line characters 0xC0-0xDF, so that their lines
  // join, and is background for all others. Mode 3's 25th row loses its two lowest lines.
  void Clear() override;
  void SetColor(int fg, int bg) override;
  int foreground() const override { return fg_; }
  int background() const override { return bg_; }
  void Locate(int row, int col) override;
  int row() const override { return row_; }
  int col() const override { return col_; }
  // Past column 80 the text goes on in the next row; past row 25 the screen scrolls up by a
  // character row, pixels and text alike.
  void Print(std::string_view cp437) override;
  void NewLine() override;
  void SetCursorVisible(bool visible) override;
  bool cursor_visible() const override { return cursor_visible_; }
  int rows() const override { return kRows; }
  int cols() const override { return kCols; }

  // Row and column from 1. A FilledBox that covers a whole cell makes it drawing again.
  const GraphicsTextCell& TextAt(int row, int col) const;
  int cell_width() const { return cell_width_; }   // 8 or 9 pixels
  int cell_height() const { return kCellHeight; }  // 14 pixels

  // Keeps a record of every drawing statement from here on (from the next clear of the screen,
  // or from now), for a picture in vectors; or stops keeping one. Off unless asked for.
  void RecordDrawing(bool on);
  // The record, or null when none is kept.
  const DrawingRecord* drawing_record() const { return record_ ? &*record_ : nullptr; }

  // Bumped on every change, so a front end can tell whether there is anything to show.
  uint64_t revision() const { return revision_; }

  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kCellHeight = 14;

 private:
  void SetWindow(float x1, float y1, float x2, float y2, bool y_down);
  uint8_t Ink(int colour) const;
  void Plot(long px, long py, uint8_t ink);
  void PixelLine(long x0, long y0, long x1, long y1, uint8_t ink, uint16_t style);
  void PixelRect(long x0, long y0, long x1, long y1, uint8_t ink);
  void DrawCell(int row, int col, uint8_t ch, uint8_t fg, uint8_t bg);
  // Drops the drawn characters whose glyph centre the pixel rectangle paints over.
  void ForgetDrawnCharacters(long left, long top, long right, long bottom);
  void Scroll();
  void Touch() { ++revision_; }

  int mode_ = graphics_mode::kEga640;
  int width_ = kEgaWidth;
  int height_ = kEgaHeight;
  int cell_width_ = 8;
  std::vector<uint8_t> pixels_;
  std::array<GraphicsTextCell, size_t{kRows} * kCols> cells_{};
  DrawnCharacters drawn_;
  std::optional<DrawingRecord> record_;
  // Pixel = offset + scale * logical, per axis.
  float scale_x_ = 1;
  float offset_x_ = 0;
  float scale_y_ = 1;
  float offset_y_ = 0;
  int row_ = 1;
  int col_ = 1;
  int fg_ = 15;
  int bg_ = 0;
  bool cursor_visible_ = false;
  uint64_t revision_ = 1;
};

}  // namespace orb::platform
