#include "graphs/sun_path_overhead.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphs/graph_frame.h"
#include "graphs/sun_path_day.h"
#include "model/conversions.h"
#include "platform/cp437.h"
#include "program/day_number_notice.h"
#include "runtime/format_template.h"
#include "runtime/rounding.h"

namespace orb::graphs {

namespace {

using model::fnrad;
using platform::Cp437;
using runtime::Using;

// The square window: the left half holds the two views, the right half the tables.
constexpr float kHalf = 2000.0f;
constexpr float kViewX = -1000.0f;      // centre of both views
constexpr float kOverheadY = -1000.0f;  // centre of the view from above
constexpr float kHorizonY = 800.0f;     // horizon of the view from the east
constexpr float kMarkRadius = 10.0f;    // the current date's hour marks
constexpr int kTableCol = 43;
constexpr int kInfoCol = 62;

struct Pt {
  float x = 0.0f;
  float y = 0.0f;
};

struct Pass {
  int16_t month = 0;
  int16_t day = 0;
};
constexpr std::array<Pass, 3> kKeyPasses = {{{3, 21}, {6, 21}, {12, 21}}};

// What the drawing of the paths needs besides the day.
struct PathView {
  platform::GraphicsScreen& screen;
  float R = 0.0f;           // radius of both views
  float UnitAspect = 1.0f;  // height of a vertical unit over the width of a horizontal one
  int colour = 15;
};

// Azimuth of the first point (radians), sense of the noon azimuth and noon altitude (degrees)
// of a day: where its paths start and culminate.
struct DayShape {
  float a0 = 0.0f;
  float s = 1.0f;
  float h = 0.0f;
  explicit DayShape(const model::SolarDay& d)
      : a0(fnrad(d.SunAz[d.FirstRow])),
        s(std::cos(fnrad(d.An)) > 0.0f ? 1.0f : -1.0f),
        h(90.0f - d.Zn) {}
};

void Mark(PathView& v, Pt p) {
  v.screen.Circle(p.x, p.y, kMarkRadius, v.colour);
}

void LineTo(PathView& v, Pt& from, Pt to) {
  v.screen.Line(from.x, from.y, to.x, to.y, v.colour);
  from = to;
}

void DrawFrame(ui::Ui& ui, PathView& v) {
  auto& s = v.screen;
  const float R = v.R;
  s.Line(-kHalf, 0.0f, 0.0f, 0.0f, v.colour);
  s.Box(-kHalf, -kHalf, 0.0f, kHalf, v.colour);
  ui.PrintAt(1, 2, "East");
  ui.PrintAt(1, 32, "sideview");
  ui.PrintAt(14, 2, "Overhead");
  ui.PrintAt(14, 36, "View");

  // From above: the sky circle, the observer and the south-north axis.
  s.Circle(kViewX, kOverheadY, R, v.colour);
  s.Box(-950.0f, -5.0f * kHalf / 12.0f, -1050.0f, -7.0f * kHalf / 12.0f, v.colour);
  s.Line(-1800.0f, kOverheadY, -200.0f, kOverheadY, v.colour);
  ui.PrintAt(19, 2, "S");
  ui.PrintAt(19, 38, "N");

  // From the east: the upper half of the sky, the observer standing on the horizon.
  constexpr float kHalfTurn = 3.141593f;
  s.Arc(kViewX, kHorizonY, R, v.colour, 0.0f, kHalfTurn);
  s.Box(-950.0f, kHorizonY, -1050.0f, 880.0f, v.colour);
  s.Arc(kViewX, 880.0f, 50.0f, v.colour, 0.0f, kHalfTurn);
  s.Line(-1800.0f, kHorizonY, -200.0f, kHorizonY, v.colour);
  ui.PrintAt(8, 2, "S");
  ui.PrintAt(8, 38, "N");
}

// The path seen from above: from sunrise and from sunset, point by point, to the noon point
// on the south-north axis. Each morning hour point steps along the axis by a weight that
// shrinks towards noon and comes in from the circle by R / Nm.
void OverheadPath(PathView& v, const model::SolarDay& d, bool current) {
  const DayShape shape(d);
  const float R = v.R;
  const float UA = v.UnitAspect;
  const Pt rise{kViewX - R * std::cos(shape.a0), kOverheadY + R * std::sin(shape.a0) / UA};
  const Pt set{rise.x, kOverheadY - R * std::sin(shape.a0) / UA};
  const Pt noon{kViewX - R * std::cos(fnrad(shape.h)) * shape.s, kOverheadY};

  const int Nm = d.Nm;
  const float w = Nm < 6 ? 10.0f : 6.0f;
  float W = 1.0f;
  for (int j = 1; j <= Nm - 1; ++j) W += static_cast<float>(j) * w + 1.0f;
  const float dx = (rise.x - noon.x) / W;
  // Without a morning point there is no step to take.
  const float dr = Nm > 0 ? R / static_cast<float>(Nm) : 0.0f;

  if (current) {
    Mark(v, rise);
    Mark(v, set);
    Mark(v, noon);
  }
  for (const float side : {1.0f, -1.0f}) {
    Pt at = side > 0.0f ? rise : set;
    float x = rise.x;
    for (int i = d.FirstRow + 1; i <= Nm - 1; ++i) {
      x = x - static_cast<float>(runtime::Cint(static_cast<float>(Nm - i) * w + 1.0f)) * dx;
      const float y =
          kOverheadY + side * (R - static_cast<float>(i) * dr) * std::sin(fnrad(d.SunAz[i])) / UA;
      LineTo(v, at, {x, y});
      if (current) Mark(v, at);
    }
    LineTo(v, at, noon);
  }
}

// The path seen from the east: a straight line from the sunrise point on the horizon up to
// the noon altitude. The current date also gets its hour marks and, unless it is a key date,
// a leader to its date.
void SideViewPath(ui::Ui& ui, PathView& v, const model::SolarDay& d, bool current, bool KeyDate,
                  Pass date) {
  const DayShape shape(d);
  const float R = v.R;
  const Pt rise{kViewX - R * std::cos(shape.a0), kHorizonY};
  const Pt noon{kViewX - R * std::cos(fnrad(shape.h)) * shape.s,
                kHorizonY + R * std::sin(fnrad(shape.h)) / v.UnitAspect};
  Pt at = noon;
  LineTo(v, at, rise);
  if (!current) return;

  if (!KeyDate) {
    const float low = kHorizonY - 4.0f * R / 5.0f;
    LineTo(v, at, {rise.x, low});
    const std::string text = Using("##/##", {date.month, date.day});
    if (rise.x > kViewX) {
      LineTo(v, at, {kViewX + 4.0f * R / 5.0f, low});
      ui.PrintAt(11, 31, text);
    } else {
      LineTo(v, at, {kViewX - 4.0f * R / 5.0f, low});
      ui.PrintAt(11, 5, text);
    }
  }
  Mark(v, rise);
  Mark(v, noon);
  const float Nm = d.Nm;
  for (int i = d.FirstRow + 1; i <= d.Nm - 1; ++i) {
    const float f = static_cast<float>(i) / Nm;
    Mark(v, {rise.x - f * (rise.x - noon.x), rise.y - f * (rise.y - noon.y)});
  }
}

// Clock time and azimuth of the current date's morning points.
void HourTableBox(ui::Ui& ui, const model::SolarDay& d) {
  ui.PrintAt(1, kTableCol, Cp437("╔═══════╦═════════╗"));
  ui.PrintAt(2, kTableCol, Cp437("║ Local ║ Solar   ║ "));
  ui.PrintAt(3, kTableCol, Cp437("║ time  ║ azimuth ║ "));
  ui.PrintAt(4, kTableCol, Cp437("╠═══════╬═════════╣"));
  const std::string row_template = Cp437("║ ##:## ║ ####.##°║");
  // The morning points and the first point after noon. A day without sunrise has no point
  // after noon (all its points count as morning), and the list stops at its last point.
  const int last_point = std::min<int>(d.Nm, d.LastRow);
  int last_row = 4;
  for (int i = d.FirstRow; i <= last_point; ++i) {
    float t = d.LocalTime[i];
    if (t < 0.0f) t += 2400.0f;  // a sunrise before midnight
    const float hours = runtime::Int(t / 100.0f);
    const float minutes = t - 100.0f * hours;
    last_row = i + 5;
    ui.PrintAt(last_row, kTableCol, Using(row_template, {hours, minutes, d.SunAz[i]}));
  }
  ui.PrintAt(last_row + 1, kTableCol, Cp437("╚═══════╩═════════╝"));
}

void InfoBox(ui::Ui& ui, const Graphs& g, int16_t n, const model::SolarDay& d) {
  const auto& w = g.working;
  const float rise_hour = d.RiseH < 0.0f ? d.RiseH + 24.0f : d.RiseH;
  ui.PrintAt(1, kInfoCol, Cp437("┌─────────────────┐"));
  ui.PrintAt(2, kInfoCol, Using(Cp437("│ Lati. : ###.##° │"), {w.LatW}));
  ui.PrintAt(3, kInfoCol, Using(Cp437("│ Long. :####.##° │"), {w.LlocW}));
  ui.PrintAt(4, kInfoCol, Cp437("├─────────────────┤"));
  ui.PrintAt(5, kInfoCol, Using(Cp437("│ Date   : ##/##  │"), {w.MonthW, w.DayW}));
  ui.PrintAt(6, kInfoCol, Using(Cp437("│ J.Day  :  ###   │"), {n}));
  ui.PrintAt(7, kInfoCol, Using(Cp437("│ D.L.Sav:  \\  \\  │"), {d.DstTag}));
  ui.PrintAt(8, kInfoCol, Cp437("├─────────────────┤"));
  ui.PrintAt(9, kInfoCol, Using(Cp437("│ Sun rise: ##:## │"), {rise_hour, d.RiseM}));
  ui.PrintAt(10, kInfoCol, Using(Cp437("│ Sun set : ##:## │"), {d.SetH, d.SetM}));
  ui.PrintAt(11, kInfoCol, Using(Cp437("│ Sol.noon: ##:## │"), {d.NoonH, d.NoonM}));
  ui.PrintAt(12, kInfoCol, Cp437("└─────────────────┘"));
}

struct DayLength {
  float hours = 0.0f;
  float minutes = 0.0f;
};

// The day lengths of the current date and the key dates, moved down as the hour table grows.
void DayLengthBox(ui::Ui& ui, const Graphs& g, const model::SolarDay& d, bool KeyDate,
                  const std::array<DayLength, 3>& kept) {
  const int points = d.Nm - d.FirstRow;
  const int down = points > 11 ? 2 : points > 10 ? 1 : 0;
  const std::string top = Cp437("┌──────────────────────────────────┐");
  if (KeyDate) {
    ui.PrintAt(18 + down, kTableCol, top);
  } else {
    ui.PrintAt(17 + down, kTableCol, top);
    ui.PrintAt(18 + down, kTableCol,
               Using(Cp437("│Day Length ##/## : ## hrs ## mins │"),
                     {g.working.MonthW, g.working.DayW, d.DayLenH, d.DayLenM}));
  }
  const char* const lines[3] = {"│Day Length  3/21 : ## hrs ## mins │",
                                "│Day Length  6/21 : ## hrs ## mins │",
                                "│Day Length 12/21 : ## hrs ## mins │"};
  for (int k = 0; k < 3; ++k) {
    ui.PrintAt(19 + down + k, kTableCol, Using(Cp437(lines[k]), {kept[k].hours, kept[k].minutes}));
  }
  ui.PrintAt(22 + down, kTableCol, Cp437("└──────────────────────────────────┘"));
}

}  // namespace

void SunPathOverhead(Graphs& g) {
  EnterGraphMode(g.ui, "graph_a");
  auto& screen = g.graphics();
  screen.Window(-kHalf, -kHalf, kHalf, kHalf);
  const ui::DisplayValues& dv = g.ui.display;
  PathView view{screen, kHalf / 3.0f, dv.PixelAspect * dv.ScreenH / dv.ScreenW,
                screen.foreground()};
  DrawFrame(g.ui, view);

  std::array<DayLength, 3> kept{};
  model::SolarDay current;
  int16_t current_n = 0;
  bool KeyDate = false;
  for (int k = 1; k <= 4; ++k) {
    const bool is_current = k == 4;
    const Pass date = is_current ? Pass{g.working.MonthW, g.working.DayW} : kKeyPasses[k - 1];
    const int16_t n = program::DayNumberWithNotice(g.ui, date.month, date.day);
    if (is_current) KeyDate = IsKeyDate(n);
    const model::SolarDay d = SunPathDay(g, n);
    if (is_current) {
      current = d;
      current_n = n;
    } else {
      kept[k - 1] = {d.DayLenH, d.DayLenM};
    }
    if (!HasPath(d)) continue;
    OverheadPath(view, d, is_current);
    SideViewPath(g.ui, view, d, is_current, KeyDate, date);
  }

  g.ui.PrintAt(9, 10, "12/21");
  g.ui.PrintAt(9, 19, "3/21");
  g.ui.PrintAt(9, 27, "6/21");
  g.ui.PrintAt(10, 19, "9/21");
  HourTableBox(g.ui, current);
  InfoBox(g.ui, g, current_n, current);
  DayLengthBox(g.ui, g, current, KeyDate, kept);

  EndGraph(g.ui, 25, 48, "Press Any key to Continue", 0);
}

}  // namespace orb::graphs
