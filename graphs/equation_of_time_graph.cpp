#include "graphs/equation_of_time_graph.h"

#include <string>

#include "graphs/analemma.h"
#include "graphs/graph_frame.h"
#include "graphs/interpolate_prompt.h"
#include "graphs/month_axis.h"
#include "graphs/value_ticks.h"
#include "model/sun_day.h"
#include "runtime/format_template.h"
#include "runtime/rounding.h"

namespace orb::graphs {

namespace {

constexpr float kBottom = -20.0f;  // the box spans -20..20 minutes over days 1-365
constexpr float kTop = 20.0f;
constexpr float kStep = 5.0f;        // between labelled values
constexpr float kMarkRadius = 0.5f;  // the total offset's mark on each day, in days
constexpr int kLabelRowsDownAt = 5;  // labels from 5 minutes up sit one row higher

// Total time offset, minute: solar minus standard time, EofT + 4 minutes per degree from the
// zone's meridian to the site.
float TotalOffset(const Graphs& g, int16_t n) {
  return model::EquationOfTime(n) + 4.0f * (g.working.LstW - g.working.LlocW);
}

void DrawFrame(Graphs& g, platform::GraphicsScreen& s) {
  const int colour = s.foreground();
  s.Box(1.0f, kBottom, 365.0f, kTop, colour);
  MonthAxis(g.ui, s, 1.0f, kBottom, 0.5f);
  g.ui.PrintAt(20, 35, "Month");
  g.ui.PrintAt(1, 15, "EofT = 9.87 * SIN(2 * B) - 7.53 * COS(B) - 1.5 * SIN(B)");
  g.ui.PrintAt(2, 15, "        where,  B = fnrad(360 * (n-81) / 364)");
  g.ui.PrintAt(4, 8, "Equation of TIME (EofT),                     in min");
  g.ui.PrintAt(5, 8, "Total time offset = EofT + 4 * (Lst - Lloc), in min");
  // 2.75 minutes to a text row, bottom row 25 at -40; the upper labels one row higher keep
  // clear of the titles.
  for (float v = -15.0f; v <= 15.0f; v += kStep) {
    const float r = v < kLabelRowsDownAt ? 25.0f : 24.0f;
    ValueTick(g.ui, s, v, runtime::Cint(r - (v + 40.0f) / 2.75f));
  }
  s.Line(1.0f, 0.0f, 365.0f, 0.0f, colour);
}

// A curve through (n, value(n)), n = 1..365: every day a point, joined to the day before; with
// marked, each point also in a small circle.
template <typename Value>
void DrawCurve(platform::GraphicsScreen& s, Value value, bool marked) {
  const int colour = s.foreground();
  float last = 0.0f;
  for (int16_t n = 1; n <= 365; ++n) {
    const float x = static_cast<float>(n);
    const float v = value(n);
    s.PSet(x, v, colour);
    if (n > 1) s.Line(x - 1.0f, last, x, v, colour);
    if (marked) s.Circle(x, v, kMarkRadius, colour);
    last = v;
  }
}

// Up from the bottom edge to the curve at the date, and across to the axis.
void GuideLines(platform::GraphicsScreen& s, int16_t n, float v) {
  const float x = static_cast<float>(n);
  s.Line(x, kBottom, x, v, s.foreground());
  s.Line(x, v, 1.0f, v, s.foreground());
}

}  // namespace

void EquationOfTimeGraph(Graphs& g) {
  EnterGraphMode(g.ui, "graph_d");
  auto& s = g.graphics();
  s.Window(-20.0f, -40.0f, 380.0f, 26.0f);
  DrawFrame(g, s);
  DrawCurve(s, model::EquationOfTime, false);
  DrawCurve(
      s, [&](int16_t n) { return TotalOffset(g, n); }, true);

  InterpolatePrompt(g.ui, [&](const InterpolatedDate& date) {
    const float e = model::EquationOfTime(date.n);
    const float t = TotalOffset(g, date.n);
    for (const int row : {23, 24}) g.ui.PrintAt(row, 8, std::string(69, ' '));
    g.ui.PrintAt(23, 8,
                 runtime::Using("Date: ##/## , J.day: ### , Equation of Time = ###.## mins",
                                {date.month, date.day, date.n, e}));
    g.ui.PrintAt(24, 8,
                 runtime::Using("                           Total offset     = ###.## mins", {t}));
    GuideLines(s, date.n, e);
    GuideLines(s, date.n, t);
  });

  Analemma(g);
}

}  // namespace orb::graphs
