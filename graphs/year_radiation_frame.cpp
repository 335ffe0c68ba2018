#include "graphs/year_radiation_frame.h"

#include "graphs/month_axis.h"
#include "graphs/value_ticks.h"
#include "runtime/rounding.h"

namespace orb::graphs {

void DrawYearFrame(Graphs& g) {
  auto& s = g.graphics();
  s.Window(-20.0f, -26.0f, 380.0f, 60.0f);
  const int colour = s.foreground();
  s.Box(1.0f, 0.0f, 365.0f, kYearBoxTop, colour);
  MonthAxis(g.ui, s, 1.0f, 0.0f, 1.0f);
  g.ui.PrintAt(20, 35, "M o n t h");
  // 86 MJ/m² over 24 text rows of the window's height.
  for (int v = 0; v <= 50; v += 10) {
    const float y = static_cast<float>(v);
    ValueTick(g.ui, s, y, runtime::Cint(25.0f - (y + 26.0f) / 3.584f));
  }
}

float CurveValue(Graphs& g, const YearCurve& c, int16_t n) {
  return model::DailyTotal(n, c.lat, c.plane, g.params.Tilt());
}

bool DrawYearCurves(Graphs& g, std::span<const YearCurve> curves) {
  auto& s = g.graphics();
  const int colour = s.foreground();
  for (const YearCurve& c : curves) {
    g.working.LatW = c.lat;
    float last = 0.0f;
    for (int16_t n = 1; n <= 365; ++n) {
      g.ui.machine.PresentFrame();
      if (!g.ui.machine.Inkey().empty()) {
        g.ui.machine.SetTextMode();
        return false;
      }
      const float x = static_cast<float>(n);
      const float H = CurveValue(g, c, n);
      if (n == 1) {
        s.PSet(x, H, colour);
      } else {
        s.Line(x - 1.0f, last, x, H, c.colour);
      }
      last = H;
      if (n % 10 != 0) continue;
      if (c.ticks) s.Line(x, H + 1.0f, x, H - 1.0f, c.colour);
      if (c.circles) s.Circle(x, H, 1.0f, colour);
      // The mark's own pixel again, where the next day's line starts.
      if (c.ticks || c.circles) s.PSet(x, H, colour);
    }
  }
  return true;
}

}  // namespace orb::graphs
