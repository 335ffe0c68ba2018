#include "graphs/year_radiation.h"

#include <array>
#include <string>

#include "graphs/graph_frame.h"
#include "graphs/interpolate_prompt.h"
#include "graphs/year_radiation_frame.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::graphs {

namespace {

using model::Plane;
using platform::Cp437;

// The legend's sample lines at 45 MJ/m², one for each plane, with the curves' markers.
void SiteLegend(Graphs& g) {
  auto& s = g.graphics();
  const int colour = s.foreground();
  s.Line(21.0f, 45.0f, 60.0f, 45.0f, colour);
  g.ui.PrintAt(4, 11, "Hori.");
  s.Line(151.0f, 45.0f, 190.0f, 45.0f, colour);
  for (const float x : {161.0f, 171.0f, 181.0f}) s.Line(x, 45.5f, x, 44.5f, colour);
  g.ui.PrintAt(4, 36, "Verti.");
  s.Line(281.0f, 45.0f, 320.0f, 45.0f, colour);
  for (const float x : {291.0f, 301.0f, 311.0f}) s.Circle(x, 45.0f, 1.0f, colour);
  g.ui.PrintAt(4, 60, runtime::Using(Cp437("Tilted ##.#°"), {g.params.Tilt()}));
}

}  // namespace

void SiteYearRadiationGraph(Graphs& g) {
  EnterGraphMode(g.ui, "graph_f");
  DrawYearFrame(g);
  g.ui.PrintAt(
      1, 1,
      runtime::Using(
          Cp437("E.T. Solar radiation (MJ/m²-day) on HORI/VERTI/TILTED plane at ###.#°latitude"),
          {g.params.Lat()}));
  SiteLegend(g);
  const float lat = g.working.LatW;
  const int colour = g.ui.slot(7);
  const std::array<YearCurve, 3> curves = {{{Plane::Horizontal, lat, colour, false, false},
                                            {Plane::Vertical, lat, colour, true, false},
                                            {Plane::Tilted, lat, colour, false, true}}};
  if (!DrawYearCurves(g, curves)) return;

  auto& s = g.graphics();
  const int guide = s.foreground();
  const std::string result =
      Cp437("Date: ##/## , J.day: ### , Solar Radiant (on Tilted surface) = ###.## MJ/m²");
  InterpolatePrompt(g.ui, [&](const InterpolatedDate& date) {
    const int16_t n = date.n;
    const float H = CurveValue(g, curves[2], n);
    g.ui.PrintAt(23, 6, std::string(69, ' '));
    g.ui.PrintAt(23, 6, runtime::Using(result, {date.month, date.day, n, H}));
    const float x = static_cast<float>(n);
    s.Line(x, 0.0f, x, H, guide);
    s.Line(x, H, 1.0f, H, colour);
  });
}

}  // namespace orb::graphs
