// What was drawn on the graphics screen, statement by statement, for a picture in vectors
// (svg_picture.h): the screen keeps one only when asked (GraphicsScreen::RecordDrawing), so the
// programs' drawing costs nothing more otherwise.
//
// Everything is in the screen's pixel grid, x to the right and y down, a pixel's centre at its
// whole coordinates, and every colour is the pixel value drawn (0-15, or 0 and 1 in mode 3).
// A clear of the screen starts the record anew: nothing before it can be seen.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orb::platform {

// Clear and filled box: every pixel from (left, top) to (right, bottom), both included.
struct RecordedFill {
  long left = 0, top = 0, right = 0, bottom = 0;
  uint8_t ink = 0;
};
// LINE: the pixels of the walk from (x0, y0) to (x1, y1), where bit (first_bit + step) % 16
// of style, counted from bit 15, is set.
struct RecordedLine {
  long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  uint8_t ink = 0;
  uint16_t style = 0xFFFF;
};
// LINE ..., B: the outline through the four corners.
struct RecordedBox {
  long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  uint8_t ink = 0;
};
struct RecordedPoint {
  long x = 0, y = 0;
  uint8_t ink = 0;
};
// CIRCLE: the points (cx + rx cos t, cy - ry sin t) for t from `from` to `to` (radians, to >=
// from), with the radius to either end where asked.
struct RecordedArc {
  double cx = 0, cy = 0, rx = 0, ry = 0, from = 0, to = 0;
  bool radius_at_from = false;
  bool radius_at_to = false;
  uint8_t ink = 0;
};
// PRINT: characters (CP437) in consecutive cells of one text row, each cell painted whole.
struct RecordedText {
  int row = 1, col = 1;  // of the first character, from 1
  std::string cp437;
  uint8_t fg = 0, bg = 0;
};
// A character the program drew from the 8 x 8 bitmaps, its cell's top left corner at (x, y):
// only its lit pixels are painted. Consecutive ones in a row or a column, 8 pixels apart,
// make one run.
struct RecordedGlyphs {
  long x = 0, y = 0;
  long step_x = 8, step_y = 0;  // from one character to the next
  std::string cp437;
  uint8_t ink = 0;
};
// The screen moved up by a character row of `height` pixels; the bottom row became background.
struct RecordedScroll {
  int height = 14;
  uint8_t background = 0;
};

using RecordedShape = std::variant<RecordedFill, RecordedLine, RecordedBox, RecordedPoint,
                                   RecordedArc, RecordedText, RecordedGlyphs, RecordedScroll>;

class DrawingRecord {
 public:
  // The whole screen of width x height pixels cleared to background.
  void Clear(int width, int height, uint8_t background);
  void Fill(long left, long top, long right, long bottom, uint8_t ink);
  void Line(long x0, long y0, long x1, long y1, uint8_t ink, uint16_t style);
  void Box(long x0, long y0, long x1, long y1, uint8_t ink);
  void Point(long x, long y, uint8_t ink);
  void Arc(const RecordedArc& arc);
  void TextCell(int row, int col, uint8_t ch, uint8_t fg, uint8_t bg);
  // The glyph renderer draws each character as the rows of its bitmap, a styled line over the
  // cell's 8 pixels each, right after it is noted: up to 8 such lines in its colour are taken as
  // the character's own and not recorded again.
  void Glyph(long x, long y, uint8_t ch, uint8_t ink);
  void Scroll(int height, uint8_t background);

  const std::vector<RecordedShape>& shapes() const { return shapes_; }

 private:
  bool IsGlyphRow(long x0, long y0, long x1, long y1, uint8_t ink) const;
  void Add(RecordedShape shape);
  void OpenGlyph(long x, long y);

  std::vector<RecordedShape> shapes_;
  bool glyph_open_ = false;  // the last shape is a glyph run whose rows may follow
  int glyph_rows_ = 0;       // rows of it taken so far
  long glyph_x_ = 0;         // the last glyph's cell
  long glyph_y_ = 0;
};

}  // namespace orb::platform
