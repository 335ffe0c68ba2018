#include "graphs/analemma.h"

#include <cmath>
#include <string>

#include "graphs/glyph_text.h"
#include "graphs/graph_frame.h"
#include "model/calendar.h"
#include "model/sun_day.h"
#include "runtime/rounding.h"

namespace orb::graphs {

namespace {

constexpr float kMonthMarkRadius = 2.0f;  // pixels
constexpr float kZeroWithin = 0.1f;       // minutes: a day the list calls a zero of EofT
constexpr char kMonthLetter[] = " JFMAMJJASOND";

struct Box {
  float left, right, top, bottom;
  float xc, yc;  // centre
  float hx, hy;  // tick steps: 2 minutes across, 4 degrees up
};

Box BoxOf(float W, float H) {
  Box b{W / 10.0f, 9.0f * W / 10.0f, H / 8.0f, 9.0f * H / 10.0f, 0, 0, 0, 0};
  b.xc = (b.left + b.right) / 2.0f;
  b.yc = (b.top + b.bottom) / 2.0f;
  b.hx = (b.right - b.left) / 18.0f;
  b.hy = (b.bottom - b.top) / 12.0f;
  return b;
}

// Ticks of 10 pixels at every other step, 5 between, inward from all four edges, and the
// lines through the centre.
void DrawBox(platform::GraphicsScreen& s, const Box& b, int colour) {
  s.Box(b.left, b.top, b.right, b.bottom, colour);
  for (int k = 0; k <= 8; ++k) {
    const float length = k % 2 == 0 ? 10.0f : 5.0f;
    const float step = static_cast<float>(k) * b.hx;
    for (const float x : {runtime::Cint(b.xc + step), runtime::Cint(b.xc - step)}) {
      s.Line(x, b.bottom, x, b.bottom - length, colour);
      s.Line(x, b.top, x, b.top + length, colour);
    }
  }
  for (int k = 1; k <= 12; ++k) {
    const float length = k % 2 == 0 ? 10.0f : 5.0f;
    const float y = b.top + static_cast<float>(k) * b.hy;
    s.Line(b.left, y, b.left + length, y, colour);
    s.Line(b.right, y, b.right - length, y, colour);
  }
  s.Line(b.left, b.yc, b.right, b.yc, colour);
  s.Line(b.xc, b.top, b.xc, b.bottom, colour);
}

struct Plot {
  const GraphMapping& map;
  platform::GraphicsScreen& screen;
  int label = 15;  // Colr(4)

  float X(float minutes) const { return fnx(map, minutes); }
  float Y(float degrees) const { return fny(map, degrees); }
  void Text(float minutes, float degrees, const std::string& text) const {
    GText(screen, X(minutes), Y(degrees), text, label);
  }
};

void DrawLabels(const Plot& p) {
  p.Text(-14, 29, "SUN FAST +");
  p.Text(-4, 29, "Equation of Time");
  p.Text(10, 29, "SUN SLOW -");
  p.Text(-6, 31, "T H E     A N A L E M M A");
  GTextV(p.screen, p.X(-22), p.Y(16), "DECLINATION of SUN", p.label);
  for (int v = 0; v <= 24; v += 4) {
    const std::string degrees = std::to_string(v) + "~o";
    p.Text(-20, static_cast<float>(v), degrees);
    p.Text(-20, static_cast<float>(-v), degrees);
  }
  p.Text(-20, 26, "N");
  p.Text(-20, -26, "S");
  for (int u = 0; u <= 16; u += 2) {
    const std::string minutes = std::to_string(u) + "~m";
    p.Text(static_cast<float>(u - 1), 26, minutes);
    p.Text(static_cast<float>(-u - 1), 26, minutes);
  }
}

// The path day by day, a fast sun (EofT > 0) left of the centre; returns the zero days as
// "m/d " texts.
std::string DrawPath(const Plot& p, int colour) {
  std::string zero_days;
  float last_x = 0.0f, last_y = 0.0f;
  for (int16_t n = 1; n <= 365; ++n) {
    const float EofT = model::EquationOfTime(n);
    const float x = p.X(-EofT), y = p.Y(model::Declination(n));
    if (n > 1) p.screen.Line(last_x, last_y, x, y, colour);
    p.screen.PSet(x, y, colour);
    int16_t month = 0, day = 0;
    model::MonthDay(n, month, day);
    if (std::fabs(EofT) < kZeroWithin) {
      zero_days += std::to_string(month) + "/" + std::to_string(day) + " ";
    }
    if (day == 1) {
      p.screen.Circle(x, y, kMonthMarkRadius, colour);
      GText(p.screen, x, y, std::string(1, kMonthLetter[month]), p.label);
    }
    last_x = x;
    last_y = y;
  }
  return zero_days;
}

}  // namespace

void Analemma(Graphs& g) {
  g.ui.console().Clear();
  EnterGraphMode(g.ui, "graph_d_analemma");
  auto& s = g.graphics();
  const float W = g.ui.display.ScreenW;
  const float H = g.ui.display.ScreenH;
  s.WindowScreen(0, 0, W, H);
  const Box b = BoxOf(W, H);
  // One minute is half a horizontal step, one degree a quarter of a vertical one.
  GraphMapping& m = g.map;
  m.X0 = b.xc;
  m.Sx = b.hx;
  m.Dx = 2.0f;
  m.Y0 = b.yc;
  m.Sy = b.hy;
  m.Dy = 4.0f;

  const int colour = s.foreground();
  const Plot p{m, s, g.ui.slot(4)};
  DrawBox(s, b, colour);
  DrawLabels(p);
  const std::string zero_days = DrawPath(p, colour);
  p.Text(-18, -26, "Equation of Time = 0  for the following days : " + zero_days);

  EndGraph(g.ui);
}

}  // namespace orb::graphs
