// What the parts of the gnomon view draw with: their colours on either adapter, and a painter
// of lines, dots and labels on a plan of the ground, cut to its box.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics_screen.h"
#include "vesper/shadow.h"

namespace orb::vesper {

// The colours of the picture, EGA's in the graphs' style. On mono every ink is the one bright
// colour, and what is faint (the rings, the east-west line) is drawn dotted, the noon line
// dashed.
struct GnomonInks {
  bool mono = false;
  int frame = 11;
  int faint = 8;
  int noon_line = 10;
  int trace = 14;
  int hour_mark = 13;
  int hour_label = 7;
  int shadow = 15;
  int tip = 12;
  int sun = 14;
  int plane = 11;
  int label = 15;
  int heading = 14;
  int warning = 12;
};

GnomonInks GnomonInksFor(int mode);

// A sun this high is overhead, as the sky and year views say: within its own radius, 16', of
// the zenith (the package's arc cosine puts a sun within 0.18 degree in it). Its shadow, at
// most 0.005 heights, points nowhere to speak of.
inline constexpr double kZenithAltitude = 90.0 - 16.0 / 60.0;

struct GroundPainter {
  platform::GraphicsScreen& screen;
  const GroundPlan& plan;
  const GnomonInks& inks;

  // The part of a-b inside the plan's box, in a line style (a 16-bit mask, as Line takes it).
  void Segment(PlanPixel a, PlanPixel b, int colour, uint16_t style = 0xFFFF) const;
  void Ground(GroundPoint a, GroundPoint b, int colour, uint16_t style = 0xFFFF) const;
  // A filled square of 2 half + 1 pixels centred on the pixel nearest p, when p is in the box.
  void Dot(PlanPixel p, int half, int colour) const;
  // The graphs' glyph text with its first character's cell at (x, y).
  void Text(double x, double y, std::string_view text, int colour) const;
};

}  // namespace orb::vesper
