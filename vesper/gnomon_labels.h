// Where the gnomon view's labels go: clear of everything drawn on the ground before them, each
// other among it, so that no label reads into the stick, the shadow, the trace, its hour dots or
// another label.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/graphics_screen.h"
#include "vesper/shadow.h"

namespace orb::vesper {

// A label's place: the top left pixel of its first glyph's 8 x 8 cell.
struct LabelSpot {
  int x = 0;
  int y = 0;
};

class GroundLabels {
 public:
  GroundLabels(const platform::GraphicsScreen& screen, const GroundPlan& plan)
      : screen_(screen), plan_(plan) {}

  // The first of the candidates where a label of length characters is clear, or none.
  std::optional<LabelSpot> Find(const std::vector<LabelSpot>& candidates, size_t length) const;

 private:
  // The glyphs, with two blank pixels round them, inside the box and on nothing drawn.
  bool PixelsClear(LabelSpot spot, size_t length) const;

  const platform::GraphicsScreen& screen_;
  const GroundPlan& plan_;
};

// Candidate places for a label of length characters near the pixel at: its centre a few pixels
// away in 16 directions, nearest first, the directions facing away from `from` (the stick's
// foot: the side of the trace the shadow never sweeps) before the others.
std::vector<LabelSpot> SpotsAround(PlanPixel at, PlanPixel from, size_t length);

}  // namespace orb::vesper
