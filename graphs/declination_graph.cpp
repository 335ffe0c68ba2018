#include "graphs/declination_graph.h"

#include <cmath>
#include <string>

#include "graphs/graph_frame.h"
#include "graphs/interpolate_prompt.h"
#include "graphs/month_axis.h"
#include "graphs/value_ticks.h"
#include "model/sun_day.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "runtime/rounding.h"

namespace orb::graphs {

namespace {

constexpr float kBottom = -24.0f;  // the box spans -24..24 degrees over days 1-365
constexpr float kTop = 24.0f;
constexpr float kStep = 12.0f;  // between labelled values

void DrawFrame(Graphs& g, platform::GraphicsScreen& s) {
  const int colour = s.foreground();
  s.Box(1.0f, kBottom, 365.0f, kTop, colour);
  MonthAxis(g.ui, s, 1.0f, kBottom, 1.2f);
  g.ui.PrintAt(20, 35, "Month");
  g.ui.PrintAt(1, 12, "S o l a r    D e c l i n a t i o n,  LATITUDE, in degree");
  g.ui.PrintAt(2, 12, "    Sd = 23.45 * SIN(fnrad(360 * (284 + xn) / 365))");
  // The labels' rows follow the window: 3.6 degrees to a text row, bottom row 25 at -49.
  for (float v = kBottom; v <= kTop; v += kStep) {
    ValueTick(g.ui, s, v, runtime::Cint(25.0f - std::fabs(v + 49.0f) / 3.6f));
  }
  s.Line(1.0f, 0.0f, 365.0f, 0.0f, colour);
}

void DrawCurve(platform::GraphicsScreen& s) {
  const int colour = s.foreground();
  float last = model::Declination(1);
  s.PSet(1.0f, last, colour);
  for (int16_t n = 2; n <= 365; ++n) {
    const float v = model::Declination(n);
    s.Line(static_cast<float>(n - 1), last, static_cast<float>(n), v, colour);
    last = v;
  }
}

}  // namespace

void DeclinationGraph(Graphs& g) {
  EnterGraphMode(g.ui, "graph_c");
  auto& s = g.graphics();
  s.Window(-20.0f, -49.0f, 380.0f, 36.0f);
  DrawFrame(g, s);
  DrawCurve(s);

  static const std::string kResult =
      platform::Cp437("Date: ##/## , J.day: ### , Solar Declination = ###.#### °");
  InterpolatePrompt(g.ui, [&](const InterpolatedDate& date) {
    const float v = model::Declination(date.n);
    g.ui.PrintAt(23, 8, std::string(69, ' '));
    g.ui.PrintAt(23, 8, runtime::Using(kResult, {date.month, date.day, date.n, v}));
    const float x = static_cast<float>(date.n);
    s.Line(x, kBottom, x, v, s.foreground());
    s.Line(x, v, 1.0f, v, s.foreground());
  });
}

}  // namespace orb::graphs
