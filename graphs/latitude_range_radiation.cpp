#include "graphs/latitude_range_radiation.h"

#include <algorithm>
#include <span>

#include "graphs/graph_frame.h"
#include "graphs/year_radiation_frame.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::graphs {

namespace {

using model::Plane;
using platform::Cp437;

// The most curves drawn: one every hundredth of a degree from pole to pole. Every range on the
// globe at such steps or wider is drawn whole; curves closer than that lie far within one
// pixel row of their neighbours, and more of them would add nothing to see but a second of
// drawing every 16,000.
constexpr float kMostCurves = 18001.0f;

// What tells graphs g, h and i apart.
struct Variant {
  Plane plane;
  int colour_slot;  // of the curves
  const char* snapshot;
};

constexpr Variant kGraphG{Plane::Horizontal, 4, "graph_g"};
constexpr Variant kGraphH{Plane::Vertical, 6, "graph_h"};
constexpr Variant kGraphI{Plane::Tilted, 3, "graph_i"};

void Caption(Graphs& g, Plane plane) {
  switch (plane) {
    case Plane::Horizontal:
      g.ui.PrintAt(
          22, 5,
          Cp437("E.T. Solar radiation on a HORI.  plane at various latitude, in  MJ/m²-day"));
      break;
    case Plane::Vertical:
      g.ui.PrintAt(
          22, 5,
          Cp437("E.T. Solar radiation on a VERTI. plane at various latitude, in  MJ/m²-day"));
      break;
    case Plane::Tilted:
      g.ui.PrintAt(
          22, 1,
          runtime::Using(
              Cp437(
                  "E.T. Solar radiation on a TILTED ###.#° plane at various latitude,(MJ/m²-day)"),
              {g.params.Tilt()}));
      break;
  }
}

// The markers of the first and the last latitude's curves, on sample lines at 55 MJ/m².
void Legend(Graphs& g) {
  auto& s = g.graphics();
  const int colour = s.foreground();
  s.Line(103.0f, 55.0f, 143.0f, 55.0f, colour);
  for (const float x : {113.0f, 123.0f, 133.0f}) s.Line(x, 55.5f, x, 54.5f, colour);
  s.Line(163.0f, 55.0f, 203.0f, 55.0f, colour);
  for (const float x : {173.0f, 183.0f, 193.0f}) s.Circle(x, 55.0f, 1.0f, colour);
}

void LatitudeRangeRadiation(Graphs& g, const Variant& variant) {
  auto& p = g.params;
  // The parameter file's reader has cut the count so that the last latitude stays within 90.
  // Counted in single precision, as the count is kept: a fractional count draws its whole
  // part, and the last curve is the one after which the next would pass the count. A count
  // past any range of such steps (a file's, the forms take any) stops at kMostCurves, and the
  // header tells the range drawn.
  const float curves = std::min(p.LatCurves(), kMostCurves);
  const float last = p.LatLow() + (curves - 1.0f) * p.LatStep();

  EnterGraphMode(g.ui, variant.snapshot);
  DrawYearFrame(g);
  g.ui.PrintAt(
      1, 5,
      runtime::Using(
          Cp437("Latitude range from  ###.#°  to  ###.#°  with the Interval equal to ##.#°"),
          {p.LatLow(), last, p.LatStep()}));
  Legend(g);
  Caption(g, variant.plane);

  const int colour = g.ui.slot(variant.colour_slot);
  for (float c = 1.0f; c <= curves; c += 1.0f) {
    const float lat = p.LatLow() + (c - 1.0f) * p.LatStep();
    const YearCurve curve{variant.plane, lat, colour, c == 1.0f, c + 1.0f > curves};
    if (!DrawYearCurves(g, std::span(&curve, 1))) return;
  }
  EndGraph(g.ui);
}

}  // namespace

void HorizontalLatitudesGraph(Graphs& g) {
  LatitudeRangeRadiation(g, kGraphG);
}

void VerticalLatitudesGraph(Graphs& g) {
  LatitudeRangeRadiation(g, kGraphH);
}

void TiltedLatitudesGraph(Graphs& g) {
  LatitudeRangeRadiation(g, kGraphI);
}

}  // namespace orb::graphs
