#include "vesper/gnomon_drawing.h"

#include <cmath>
#include <optional>

#include "graphs/glyph_text.h"

namespace orb::vesper {

GnomonInks GnomonInksFor(int mode) {
  GnomonInks inks;
  if (mode != platform::graphics_mode::kMono720) return inks;
  inks.mono = true;
  inks.frame = inks.faint = inks.noon_line = inks.trace = inks.hour_mark = inks.hour_label =
      inks.shadow = inks.tip = inks.sun = inks.plane = inks.label = inks.heading = inks.warning = 1;
  return inks;
}

void GroundPainter::Segment(PlanPixel a, PlanPixel b, int colour, uint16_t style) const {
  const std::optional<PlanSegment> s = ClipToPlan(plan, a, b);
  if (!s) return;
  screen.Line(static_cast<float>(s->a.x), static_cast<float>(s->a.y), static_cast<float>(s->b.x),
              static_cast<float>(s->b.y), colour, style);
}

void GroundPainter::Ground(GroundPoint a, GroundPoint b, int colour, uint16_t style) const {
  Segment(PlanPixelOf(plan, a), PlanPixelOf(plan, b), colour, style);
}

void GroundPainter::Dot(PlanPixel p, int half, int colour) const {
  if (p.x < plan.left || p.x > plan.right || p.y < plan.top || p.y > plan.bottom) return;
  const float x = std::round(static_cast<float>(p.x)), y = std::round(static_cast<float>(p.y));
  screen.FilledBox(x - half, y - half, x + half, y + half, colour);
}

void GroundPainter::Text(double x, double y, std::string_view text, int colour) const {
  // GText's first cell starts 8 pixels right of its x.
  graphs::GText(screen, static_cast<float>(x) - 8.0f, static_cast<float>(y), text, colour);
}

}  // namespace orb::vesper
