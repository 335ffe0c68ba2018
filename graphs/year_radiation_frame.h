// What graphs f to i share: the frame of daily E.T. radiation over the year (MJ/m² per day up
// to 50), the curves of daily totals with their markers every tenth day, and the key that ends
// the drawing at once.
#pragma once

#include <span>

#include "graphs/graphs.h"
#include "model/radiation.h"

namespace orb::graphs {

// MJ/m² per day at the top of the box.
inline constexpr float kYearBoxTop = 50.0f;

// The window over days -20..380 and -26..60 MJ/m², y upward; the box over days 1..365 and
// 0..50; the month axis with "M o n t h"; the values 0 to 50 at their ticks.
void DrawYearFrame(Graphs& g);

// One curve: the plane and latitude of its daily totals, its colour, and the markers it
// carries on every tenth day.
struct YearCurve {
  model::Plane plane = model::Plane::Horizontal;
  float lat = 0.0f;  // degree, north positive
  int colour = 15;
  bool ticks = false;    // a vertical tick of 2 MJ/m² through the point
  bool circles = false;  // a circle of radius 1 day about it
};

// The daily total of curve c on day n, MJ/m², with the stored plane tilt for the tilted plane.
float CurveValue(Graphs& g, const YearCurve& c, int16_t n);

// Draws the curves one after the other, day by day; before each day a waiting key is taken and
// ends the drawing, back in text mode 0. Returns whether all were drawn. Each curve's latitude
// is put in LatW before it is drawn, so LatW keeps the last one drawn.
bool DrawYearCurves(Graphs& g, std::span<const YearCurve> curves);

}  // namespace orb::graphs
