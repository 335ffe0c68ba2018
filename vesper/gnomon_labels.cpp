#include "vesper/gnomon_labels.h"

#include <algorithm>
#include <cmath>

#include "model/precise_angles.h"

namespace orb::vesper {

namespace {

constexpr int kGlyph = 8;  // a glyph's cell, pixels
constexpr int kGap = 2;    // blank pixels round a label's glyphs
constexpr int kCellHeight = platform::GraphicsScreen::kCellHeight;
constexpr int kColumns = platform::GraphicsScreen::kCols;

int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

bool GroundLabels::PixelsClear(LabelSpot spot, size_t length) const {
  const int left = spot.x + 1 - kGap, right = spot.x + kGlyph * static_cast<int>(length) - 1 + kGap;
  const int top = spot.y - kGap, bottom = spot.y + kGlyph - 1 + kGap;
  if (left <= plan_.left || right >= plan_.right || top <= plan_.top || bottom >= plan_.bottom) {
    return false;
  }
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (screen_.Pixel(x, y) != 0) return false;
    }
  }
  return true;
}

// As a terminal's symbols place a label across: the row under its glyphs' centre, one cell a
// character centred under them.
int GroundLabels::Row(LabelSpot spot) const {
  return FloorDiv(spot.y + kGlyph / 2, kCellHeight);
}

int GroundLabels::FirstColumn(LabelSpot spot, size_t length) const {
  const int n = static_cast<int>(length);
  const int cell = screen_.cell_width();
  if (n == 1) return FloorDiv(spot.x + kGlyph / 2, cell);
  return FloorDiv(2 * spot.x + kGlyph * n - n * cell + cell, 2 * cell);
}

bool GroundLabels::CellsClear(LabelSpot spot, size_t length) const {
  const int row = Row(spot), first = FirstColumn(spot, length);
  const int n = static_cast<int>(length);
  const int cell = screen_.cell_width();
  for (int col = first; col < first + n; ++col) {
    for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y) {
      for (int x = col * cell; x < (col + 1) * cell; ++x) {
        if (screen_.Pixel(x, y) != 0) return false;
      }
    }
  }
  for (int col = first - 1; col <= first + n; ++col) {
    if (std::find(taken_.begin(), taken_.end(), row * kColumns + col) != taken_.end()) return false;
  }
  return true;
}

std::optional<LabelSpot> GroundLabels::Find(const std::vector<LabelSpot>& candidates, size_t length,
                                            bool cells_required) const {
  for (const LabelSpot& spot : candidates) {
    if (PixelsClear(spot, length) && CellsClear(spot, length)) return spot;
  }
  if (cells_required) return std::nullopt;
  for (const LabelSpot& spot : candidates) {
    if (PixelsClear(spot, length)) return spot;
  }
  return std::nullopt;
}

void GroundLabels::Take(LabelSpot spot, size_t length) {
  const int row = Row(spot), first = FirstColumn(spot, length);
  for (int col = first; col < first + static_cast<int>(length); ++col) {
    taken_.push_back(row * kColumns + col);
  }
}

std::vector<LabelSpot> SpotsAround(PlanPixel at, PlanPixel from, size_t length) {
  constexpr int kDirections = 16;
  constexpr double kReach[] = {7.0, 9.0, 11.0, 13.0, 16.0, 19.0, 23.0, 27.0};
  const double away = std::hypot(at.x - from.x, at.y - from.y) < 1.0
                          ? -90.0
                          : model::Degrees(std::atan2(at.y - from.y, at.x - from.x));
  struct Direction {
    double angle;  // degree, screen's x right, y down
    double off;    // from `away`, degree
  };
  std::vector<Direction> directions;
  for (int k = 0; k < kDirections; ++k) {
    const double angle = away + 360.0 * k / kDirections;
    const double off = std::fabs(model::Reduce180(angle - away));
    directions.push_back({angle, off});
  }
  std::stable_sort(directions.begin(), directions.end(),
                   [](const Direction& a, const Direction& b) { return a.off < b.off; });
  const double half_width = kGlyph * static_cast<double>(length) / 2.0;
  std::vector<LabelSpot> spots;
  for (const bool facing_away : {true, false}) {
    for (const double reach : kReach) {
      for (const Direction& d : directions) {
        if ((d.off <= 90.0) != facing_away) continue;
        const double cx = at.x + reach * model::CosDeg(d.angle);
        const double cy = at.y + reach * model::SinDeg(d.angle);
        spots.push_back({static_cast<int>(std::lround(cx - half_width)),
                         static_cast<int>(std::lround(cy - kGlyph / 2.0))});
      }
    }
  }
  return spots;
}

}  // namespace orb::vesper
