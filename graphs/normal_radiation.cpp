#include "graphs/normal_radiation.h"

#include <string>

#include "graphs/graph_frame.h"
#include "graphs/interpolate_prompt.h"
#include "graphs/month_axis.h"
#include "model/sun_day.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace orb::graphs {

namespace {

constexpr float kBottom = 1270.0f;  // W/m², the box's lower edge and the month axis
constexpr float kTop = 1430.0f;
constexpr float kSolarConstant = 1353.0f;

// A value-axis label as STR$ gives it, without the blank before a positive number.
std::string Label(float v) {
  std::string text = runtime::Str(v);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

void NormalRadiationGraph(Graphs& g) {
  EnterGraphMode(g.ui, "graph_e");
  auto& s = g.graphics();
  s.Window(-20.0f, 1200.0f, 380.0f, 1440.0f);
  const int colour = s.foreground();
  s.Box(1.0f, kBottom, 365.0f, kTop, colour);
  MonthAxis(g.ui, s, 1.0f, kBottom, 4.0f);
  g.ui.PrintAt(20, 35, "Month");
  g.ui.PrintAt(3, 15, "E.T. Solar radiation on a plane NORMAL to the sun ray");
  g.ui.PrintAt(4, 15, "GGsc = 1353 * (1 + .033 * COS(fnrad(xn * 360 / 365)))");

  // Ten W/m² to a text row.
  for (float v = kBottom; v <= kTop; v += 40.0f) {
    s.Line(1.0f, v, 6.0f, v, colour);
    g.ui.PrintAt(runtime::Cint(25.0f - (v - 1200.0f) / 10.0f), 1, Label(v));
  }
  g.ui.PrintAt(9, 28, platform::Cp437("Solar constant : 1353 W/m²"));
  s.Line(1.0f, kSolarConstant, 365.0f, kSolarConstant, colour);

  float last = model::NormalIrradiance(1);
  s.PSet(1.0f, last, colour);
  for (int16_t n = 2; n <= 365; ++n) {
    const float Isc = model::NormalIrradiance(n);
    s.Line(static_cast<float>(n - 1), last, static_cast<float>(n), Isc, colour);
    last = Isc;
  }

  const std::string result =
      platform::Cp437("Date: ##/## , J.day: ### , Solar Radiant = #####.## W/m²");
  InterpolatePrompt(g.ui, [&](const InterpolatedDate& date) {
    const int16_t n = date.n;
    const float Isc = model::NormalIrradiance(n);
    g.ui.PrintAt(23, 8, std::string(69, ' '));
    g.ui.PrintAt(23, 8, runtime::Using(result, {date.month, date.day, n, Isc}));
    const float x = static_cast<float>(n);
    s.Line(x, kBottom, x, Isc, colour);
    s.Line(x, Isc, 1.0f, Isc, colour);
  });
}

}  // namespace orb::graphs
