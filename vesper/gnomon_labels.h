// Where the gnomon view's labels go: clear of everything drawn on the ground before them and of
// each other, both in the pixels and in the character cells a terminal without pixels shows
// them in, so that no label reads into the stick, the shadow, the trace, its hour dots or
// another label, and in the terminal's symbols none takes a cell a line runs through.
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

  // The first of the candidates where a label of length characters is clear in the pixels and
  // in its cells; else, unless the cells are required, the first clear in the pixels alone;
  // else none.
  std::optional<LabelSpot> Find(const std::vector<LabelSpot>& candidates, size_t length,
                                bool cells_required = false) const;
  // Holds the cells of a label drawn at spot, which the next labels keep away from.
  void Take(LabelSpot spot, size_t length);

 private:
  // The glyphs, with two blank pixels round them, inside the box and on nothing drawn.
  bool PixelsClear(LabelSpot spot, size_t length) const;
  // The cells the symbols show the label in (the row under its centre, the cells centred under
  // its glyphs) hold nothing drawn, and no label stands in the cell before or after them.
  bool CellsClear(LabelSpot spot, size_t length) const;
  int FirstColumn(LabelSpot spot, size_t length) const;
  int Row(LabelSpot spot) const;

  const platform::GraphicsScreen& screen_;
  const GroundPlan& plan_;
  std::vector<int> taken_;  // cells held by labels, row * columns + column
};

// Candidate places for a label of length characters near the pixel at: its centre a few pixels
// away in 16 directions, nearest first, the directions facing away from `from` (the stick's
// foot: the side of the trace the shadow never sweeps) before the others.
std::vector<LabelSpot> SpotsAround(PlanPixel at, PlanPixel from, size_t length);

}  // namespace orb::vesper
