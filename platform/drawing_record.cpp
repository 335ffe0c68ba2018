#include "platform/drawing_record.h"

#include <utility>

namespace orb::platform {

namespace {
constexpr long kGlyphSize = 8;
}  // namespace

void DrawingRecord::Add(RecordedShape shape) {
  glyph_open_ = false;
  shapes_.push_back(std::move(shape));
}

void DrawingRecord::Clear(int width, int height, uint8_t background) {
  shapes_.clear();
  Add(RecordedFill{0, 0, width - 1L, height - 1L, background});
}

void DrawingRecord::Fill(long left, long top, long right, long bottom, uint8_t ink) {
  Add(RecordedFill{left, top, right, bottom, ink});
}

bool DrawingRecord::IsGlyphRow(long x0, long y0, long x1, long y1, uint8_t ink) const {
  if (!glyph_open_ || glyph_rows_ >= kGlyphSize) return false;
  const auto& run = std::get<RecordedGlyphs>(shapes_.back());
  // The graphs draw their texts on windows of nearly a unit a pixel (640 units over 639 pixel
  // steps): a row may land a pixel beside the cell as the note of it rounds.
  const auto near = [](long v, long want) { return v >= want - 1 && v <= want + 1; };
  return ink == run.ink && y0 == y1 && near(x0, glyph_x_) && near(x1, glyph_x_ + kGlyphSize - 1) &&
         y0 >= glyph_y_ - 1 && y0 <= glyph_y_ + kGlyphSize;
}

void DrawingRecord::Line(long x0, long y0, long x1, long y1, uint8_t ink, uint16_t style) {
  if (IsGlyphRow(x0, y0, x1, y1, ink)) {
    ++glyph_rows_;
    return;
  }
  Add(RecordedLine{x0, y0, x1, y1, ink, style});
}

void DrawingRecord::Box(long x0, long y0, long x1, long y1, uint8_t ink) {
  Add(RecordedBox{x0, y0, x1, y1, ink});
}

void DrawingRecord::Point(long x, long y, uint8_t ink) {
  Add(RecordedPoint{x, y, ink});
}

void DrawingRecord::Arc(const RecordedArc& arc) {
  Add(arc);
}

void DrawingRecord::TextCell(int row, int col, uint8_t ch, uint8_t fg, uint8_t bg) {
  if (!shapes_.empty()) {
    if (auto* run = std::get_if<RecordedText>(&shapes_.back())) {
      if (run->row == row && run->col + static_cast<int>(run->cp437.size()) == col &&
          run->fg == fg && run->bg == bg) {
        run->cp437 += static_cast<char>(ch);
        return;
      }
    }
  }
  Add(RecordedText{row, col, std::string(1, static_cast<char>(ch)), fg, bg});
}

void DrawingRecord::Glyph(long x, long y, uint8_t ch, uint8_t ink) {
  // The next character of the run before, if it stands where that run goes on.
  if (!shapes_.empty()) {
    if (auto* run = std::get_if<RecordedGlyphs>(&shapes_.back())) {
      // 8 units on, which on a window of nearly a unit a pixel may be a pixel more or less.
      const long dx = x - glyph_x_;
      const long dy = y - glyph_y_;
      const bool across = dy == 0 && dx >= kGlyphSize - 1 && dx <= kGlyphSize + 1;
      const bool down = dx == 0 && dy >= kGlyphSize - 1 && dy <= kGlyphSize + 1;
      const bool first = run->cp437.size() == 1;
      const bool goes_on = across ? run->step_y == 0 : run->step_x == 0;
      if (run->ink == ink && (across || down) && (first || goes_on)) {
        run->step_x = across ? kGlyphSize : 0;
        run->step_y = across ? 0 : kGlyphSize;
        run->cp437 += static_cast<char>(ch);
        OpenGlyph(x, y);
        return;
      }
    }
  }
  Add(RecordedGlyphs{x, y, kGlyphSize, 0, std::string(1, static_cast<char>(ch)), ink});
  OpenGlyph(x, y);
}

void DrawingRecord::OpenGlyph(long x, long y) {
  glyph_open_ = true;
  glyph_rows_ = 0;
  glyph_x_ = x;
  glyph_y_ = y;
}

void DrawingRecord::Scroll(int height, uint8_t background) {
  Add(RecordedScroll{height, background});
}

}  // namespace orb::platform
