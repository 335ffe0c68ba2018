#include "platform/graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace orb::platform {
namespace {

// Beyond this many pixels outside the screen a line is cut to the screen before it is walked,
// so that a far-off point costs no more than a near one.
constexpr long kNearMargin = 4096;

// A logical coordinate, already scaled, as a pixel index; false when it is not a number.
// Values past a billion pixels are held there: all of them are off the screen alike.
bool ToPixel(double v, long* out) {
  if (!std::isfinite(v)) return false;
  *out = static_cast<long>(std::floor(std::clamp(v, -1e9, 1e9) + 0.5));
  return true;
}

// Cuts the line (x0, y0)-(x1, y1) to the rectangle [lo_x, hi_x] x [lo_y, hi_y] (Liang and
// Barsky's method); false when no part of it is inside.
bool ClipLine(double& x0, double& y0, double& x1, double& y1, double lo_x, double lo_y, double hi_x,
              double hi_y) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  double t0 = 0;
  double t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - lo_x, hi_x - x0, y0 - lo_y, hi_y - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double sx = x0;
  const double sy = y0;
  x0 = sx + t0 * dx;
  y0 = sy + t0 * dy;
  x1 = sx + t1 * dx;
  y1 = sy + t1 * dy;
  return true;
}

}  // namespace

GraphicsScreen::GraphicsScreen() {
  SetMode(graphics_mode::kEga640);
}

void GraphicsScreen::SetMode(int mode) {
  if (mode != graphics_mode::kEga640 && mode != graphics_mode::kMono720) return;
  mode_ = mode;
  const bool mono = mode == graphics_mode::kMono720;
  width_ = mono ? kMonoWidth : kEgaWidth;
  height_ = mono ? kMonoHeight : kEgaHeight;
  cell_width_ = mono ? 9 : 8;
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
  ResetWindow();
  fg_ = mono ? 1 : 15;
  bg_ = 0;
  cursor_visible_ = false;
  Clear();
}

void GraphicsScreen::Window(float x1, float y1, float x2, float y2) {
  SetWindow(x1, y1, x2, y2, false);
}

void GraphicsScreen::WindowScreen(float x1, float y1, float x2, float y2) {
  SetWindow(x1, y1, x2, y2, true);
}

void GraphicsScreen::SetWindow(float x1, float y1, float x2, float y2, bool y_down) {
  const float left = std::min(x1, x2);
  const float right = std::max(x1, x2);
  const float bottom = std::min(y1, y2);
  const float top = std::max(y1, y2);
  if (!(right > left) || !(top > bottom)) return;
  scale_x_ = static_cast<float>(width_ - 1) / (right - left);
  offset_x_ = -left * scale_x_;
  const float span_y = static_cast<float>(height_ - 1) / (top - bottom);
  if (y_down) {
    scale_y_ = span_y;
    offset_y_ = -bottom * span_y;
  } else {
    scale_y_ = -span_y;
    offset_y_ = top * span_y;
  }
}

void GraphicsScreen::ResetWindow() {
  scale_x_ = 1;
  offset_x_ = 0;
  scale_y_ = 1;
  offset_y_ = 0;
}

float GraphicsScreen::PixelX(float x) const {
  return offset_x_ + scale_x_ * x;
}

float GraphicsScreen::PixelY(float y) const {
  return offset_y_ + scale_y_ * y;
}

uint8_t GraphicsScreen::Ink(int colour) const {
  if (mode_ == graphics_mode::kMono720) return colour != 0 ? 1 : 0;
  return static_cast<uint8_t>(colour & 15);
}

void GraphicsScreen::Plot(long px, long py, uint8_t ink) {
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
  pixels_[static_cast<size_t>(py) * width_ + px] = ink;
}

void GraphicsScreen::PSet(float x, float y, int colour) {
  long px = 0;
  long py = 0;
  if (!ToPixel(PixelX(x), &px) || !ToPixel(PixelY(y), &py)) return;
  Plot(px, py, Ink(colour));
  if (record_) record_->Point(px, py, Ink(colour));
  Touch();
}

void GraphicsScreen::PixelLine(long x0, long y0, long x1, long y1, uint8_t ink, uint16_t style) {
  int bit = 0;
  const auto far = [&](long v, int size) { return v < -kNearMargin || v >= size + kNearMargin; };
  if (far(x0, width_) || far(y0, height_) || far(x1, width_) || far(y1, height_)) {
    double cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
    if (!ClipLine(cx0, cy0, cx1, cy1, -1, -1, width_, height_)) return;
    const long nx0 = std::lround(cx0);
    const long ny0 = std::lround(cy0);
    // Each step of the walk moves one pixel along the longer axis: the pattern goes on where
    // the cut-off part would have left it.
    bit = static_cast<int>(std::max(std::labs(nx0 - x0), std::labs(ny0 - y0)) % 16);
    x0 = nx0;
    y0 = ny0;
    x1 = std::lround(cx1);
    y1 = std::lround(cy1);
  }
  // Bresenham's walk from the first point to the second.
  const long dx = std::labs(x1 - x0);
  const long dy = -std::labs(y1 - y0);
  const long step_x = x0 < x1 ? 1 : -1;
  const long step_y = y0 < y1 ? 1 : -1;
  long err = dx + dy;
  for (;;) {
    if (style & (0x8000u >> bit)) Plot(x0, y0, ink);
    bit = (bit + 1) & 15;
    if (x0 == x1 && y0 == y1) break;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += step_x;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += step_y;
    }
  }
}

void GraphicsScreen::Line(float x1, float y1, float x2, float y2, int colour, uint16_t style) {
  long px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  if (!ToPixel(PixelX(x1), &px1) || !ToPixel(PixelY(y1), &py1) || !ToPixel(PixelX(x2), &px2) ||
      !ToPixel(PixelY(y2), &py2)) {
    return;
  }
  PixelLine(px1, py1, px2, py2, Ink(colour), style);
  if (record_) record_->Line(px1, py1, px2, py2, Ink(colour), style);
  Touch();
}

void GraphicsScreen::Box(float x1, float y1, float x2, float y2, int colour) {
  long px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  if (!ToPixel(PixelX(x1), &px1) || !ToPixel(PixelY(y1), &py1) || !ToPixel(PixelX(x2), &px2) ||
      !ToPixel(PixelY(y2), &py2)) {
    return;
  }
  const uint8_t ink = Ink(colour);
  PixelLine(px1, py1, px2, py1, ink, 0xFFFF);
  PixelLine(px2, py1, px2, py2, ink, 0xFFFF);
  PixelLine(px2, py2, px1, py2, ink, 0xFFFF);
  PixelLine(px1, py2, px1, py1, ink, 0xFFFF);
  if (record_) record_->Box(px1, py1, px2, py2, ink);
  Touch();
}

void GraphicsScreen::PixelRect(long x0, long y0, long x1, long y1, uint8_t ink) {
  const long left = std::max(0L, std::min(x0, x1));
  const long right = std::min(static_cast<long>(width_) - 1, std::max(x0, x1));
  const long top = std::max(0L, std::min(y0, y1));
  const long bottom = std::min(static_cast<long>(height_) - 1, std::max(y0, y1));
  if (left > right || top > bottom) return;
  if (record_) record_->Fill(left, top, right, bottom, ink);
  for (long y = top; y <= bottom; ++y) {
    auto row = pixels_.begin() + y * width_;
    std::fill(row + left, row + right + 1, ink);
  }
  ForgetDrawnCharacters(left, top, right, bottom);
  // Cells painted over whole hold no text any more.
  for (int r = 1; r <= kRows; ++r) {
    const long cell_top = long{r - 1} * kCellHeight;
    const long cell_bottom = std::min<long>(cell_top + kCellHeight, height_) - 1;
    if (cell_top < top || cell_bottom > bottom) continue;
    for (int c = 1; c <= kCols; ++c) {
      const long cell_left = long{c - 1} * cell_width_;
      if (cell_left >= left && cell_left + cell_width_ - 1 <= right) {
        cells_[(r - 1) * kCols + (c - 1)] = GraphicsTextCell{};
      }
    }
  }
}

void GraphicsScreen::FilledBox(float x1, float y1, float x2, float y2, int colour) {
  long px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  if (!ToPixel(PixelX(x1), &px1) || !ToPixel(PixelY(y1), &py1) || !ToPixel(PixelX(x2), &px2) ||
      !ToPixel(PixelY(y2), &py2)) {
    return;
  }
  PixelRect(px1, py1, px2, py2, Ink(colour));
  Touch();
}

float GraphicsScreen::DefaultAspect() const {
  return 1.0f / (mode_ == graphics_mode::kMono720 ? kPixelAspectMono : kPixelAspectEga);
}

void GraphicsScreen::Circle(float x, float y, float radius, int colour) {
  Circle(x, y, radius, colour, 0, kFullTurn, DefaultAspect());
}

void GraphicsScreen::Arc(float x, float y, float radius, int colour, float start, float end) {
  Circle(x, y, radius, colour, start, end, DefaultAspect());
}

void GraphicsScreen::Circle(float x, float y, float radius, int colour, float start, float end,
                            float aspect) {
  const double cx = PixelX(x);
  const double cy = PixelY(y);
  const double r = std::fabs(static_cast<double>(radius) * scale_x_);
  const double a = std::fabs(static_cast<double>(aspect));
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !std::isfinite(a) ||
      !std::isfinite(start) || !std::isfinite(end)) {
    return;
  }
  const double rx = a <= 1 ? r : r / a;
  const double ry = a <= 1 ? r * a : r;
  const bool start_radius = start < 0;
  const bool end_radius = end < 0;
  double from = std::fabs(start);
  double to = std::fabs(end);
  if (to < from) to += 2 * std::numbers::pi;
  const uint8_t ink = Ink(colour);
  // Steps of at most half a pixel along the curve, so neighbouring points touch.
  const double span = to - from;
  const double steps = std::clamp(std::ceil(span * std::max(rx, ry) * 2), 1.0, 1e6);
  const int n = static_cast<int>(steps);
  long px = 0;
  long py = 0;
  for (int i = 0; i <= n; ++i) {
    const double t = from + span * i / n;
    if (ToPixel(cx + rx * std::cos(t), &px) && ToPixel(cy - ry * std::sin(t), &py)) {
      Plot(px, py, ink);
    }
  }
  if (record_) record_->Arc(RecordedArc{cx, cy, rx, ry, from, to, start_radius, end_radius, ink});
  long ccx = 0;
  long ccy = 0;
  if ((start_radius || end_radius) && ToPixel(cx, &ccx) && ToPixel(cy, &ccy)) {
    for (const auto& [wanted, angle] : {std::pair{start_radius, from}, std::pair{end_radius, to}}) {
      if (!wanted) continue;
      if (ToPixel(cx + rx * std::cos(angle), &px) && ToPixel(cy - ry * std::sin(angle), &py)) {
        PixelLine(ccx, ccy, px, py, ink, 0xFFFF);
      }
    }
  }
  Touch();
}

uint8_t GraphicsScreen::Pixel(int px, int py) const {
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return 0;
  return pixels_[static_cast<size_t>(py) * width_ + px];
}

void GraphicsScreen::NoteDrawnCharacter(float x, float y, uint8_t ch, int colour) {
  long px = 0;
  long py = 0;
  if (!ToPixel(PixelX(x), &px) || !ToPixel(PixelY(y), &py)) return;
  if (px <= -8 || py <= -8 || px >= width_ || py >= height_) return;
  // A screen's worth is plenty; a program that keeps writing over itself keeps the newest.
  if (drawn_.size() >= size_t{4} * kRows * kCols) drawn_.pop_front();
  drawn_.push_back(DrawnCharacter{static_cast<int>(px), static_cast<int>(py), ch, Ink(colour)});
  if (record_) record_->Glyph(px, py, ch, Ink(colour));
  Touch();
}

const Glyph8& GraphicsScreen::Glyph8x8(uint8_t code) {
  return kCp437Font8x8[code];
}

void GraphicsScreen::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), Ink(bg_));
  cells_.fill(GraphicsTextCell{});
  drawn_.clear();
  if (record_) record_->Clear(width_, height_, Ink(bg_));
  row_ = 1;
  col_ = 1;
  Touch();
}

void GraphicsScreen::SetColor(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
}

void GraphicsScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  Touch();
}

void GraphicsScreen::DrawCell(int row, int col, uint8_t ch, uint8_t fg, uint8_t bg) {
  const Glyph14& glyph = kCp437Font8x14[ch];
  const int left = (col - 1) * cell_width_;
  const int top = (row - 1) * kCellHeight;
  // The monochrome adapter's ninth column continues the line characters' horizontal strokes.
  const bool joins = cell_width_ == 9 && ch >= 0xC0 && ch <= 0xDF;
  for (int r = 0; r < kCellHeight && top + r < height_; ++r) {
    uint8_t* out = &pixels_[static_cast<size_t>(top + r) * width_ + left];
    const uint8_t bits = glyph[r];
    for (int c = 0; c < 8; ++c) out[c] = (bits & (0x80 >> c)) ? fg : bg;
    if (cell_width_ == 9) out[8] = (joins && (bits & 1)) ? fg : bg;
  }
  cells_[(row - 1) * kCols + (col - 1)] = GraphicsTextCell{ch, fg, bg, true};
  if (record_) record_->TextCell(row, col, ch, fg, bg);
  ForgetDrawnCharacters(left, top, left + cell_width_ - 1, top + kCellHeight - 1);
}

void GraphicsScreen::ForgetDrawnCharacters(long left, long top, long right, long bottom) {
  // By the glyph's centre, as a front end in character cells places it: all characters of a
  // label painted over alike go together.
  constexpr int kGlyphHalf = 4;
  std::erase_if(drawn_, [&](const DrawnCharacter& d) {
    const long x = d.x + kGlyphHalf;
    const long y = d.y + kGlyphHalf;
    return x >= left && x <= right && y >= top && y <= bottom;
  });
}

void GraphicsScreen::Print(std::string_view cp437) {
  const uint8_t fg = Ink(fg_);
  const uint8_t bg = Ink(bg_);
  for (char c : cp437) {
    if (col_ > kCols) NewLine();
    DrawCell(row_, col_, static_cast<uint8_t>(c), fg, bg);
    ++col_;
  }
  // The cursor rests on the last column until the next character needs the room.
  if (!cp437.empty()) Touch();
}

void GraphicsScreen::NewLine() {
  col_ = 1;
  if (row_ == kRows) {
    Scroll();
  } else {
    ++row_;
  }
  Touch();
}

void GraphicsScreen::Scroll() {
  const size_t shift = static_cast<size_t>(kCellHeight) * width_;
  std::copy(pixels_.begin() + shift, pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - shift, pixels_.end(), Ink(bg_));
  if (record_) record_->Scroll(kCellHeight, Ink(bg_));
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), GraphicsTextCell{});
  std::erase_if(drawn_, [](const DrawnCharacter& d) { return d.y < kCellHeight; });
  for (DrawnCharacter& d : drawn_) d.y -= kCellHeight;
}

void GraphicsScreen::SetCursorVisible(bool visible) {
  cursor_visible_ = visible;
  Touch();
}

void GraphicsScreen::RecordDrawing(bool on) {
  if (!on) {
    record_.reset();
  } else if (!record_) {
    // What is on the screen already is not known as shapes: the record starts from a screen
    // of the background colour, as a clear would leave it.
    record_.emplace();
    record_->Clear(width_, height_, Ink(bg_));
  }
}

const GraphicsTextCell& GraphicsScreen::TextAt(int row, int col) const {
  return cells_[(std::clamp(row, 1, kRows) - 1) * kCols + (std::clamp(col, 1, kCols) - 1)];
}

}  // namespace orb::platform
