#include "calc/hourly_tables.h"

#include <optional>

#include "calc/day_summary.h"
#include "calc/edit_menus.h"
#include "calc/plane_colour.h"
#include "calc/report_page.h"
#include "calc/wave_band.h"
#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "runtime/rounding.h"

namespace orb::calc {

using model::Plane;
using platform::Cp437;
using runtime::Using;

namespace {

// More rows than fit below the head from row 6 to row 22 continue in a second column.
constexpr int16_t kSingleColumnRows = 16;
constexpr int kRightColumn = 41;

// The head of one plane's table in rows 1-5; doubled, text blank text, for two columns. Sets
// TiltW to the plane.
void ShowHead(Calculator& calc, Plane plane, bool doubled) {
  ui::Ui& ui = calc.ui;
  params::ParamSet& p = calc.params;
  const auto twice = [doubled](const std::string& text) {
    return doubled ? text + " " + text : text;
  };
  const auto line = [&](int row, const char* text) { ui.PrintAt(row, 1, twice(Cp437(text))); };

  line(1, "╒═════════╤════════════════════════╤══╕");
  ui.SlotColor(PlaneSlot(plane), 0);
  switch (plane) {
    case Plane::Horizontal:
      line(2, "│LocalTime│ HORIZONTAL____PLANE    │ M│");
      calc.working.TiltW = 0.0f;
      break;
    case Plane::Vertical: {
      const std::string tmpl = twice(Cp437("│LocalTime│ VERTICAL.Pl w/Ac=###.#°│ M│"));
      ui.PrintAt(2, 1, doubled ? Using(tmpl, {p.SurfAz(), p.SurfAz()}) : Using(tmpl, {p.SurfAz()}));
      calc.working.TiltW = 90.0f;
      break;
    }
    case Plane::Tilted: {
      const std::string tmpl = twice(Cp437("│LocalTime│ TILTed ##.#°w/Ac=###.#°│ M│"));
      ui.PrintAt(2, 1,
                 doubled ? Using(tmpl, {p.Tilt(), p.SurfAz(), p.Tilt(), p.SurfAz()})
                         : Using(tmpl, {p.Tilt(), p.SurfAz()}));
      calc.working.TiltW = p.Tilt();
      break;
    }
  }
  line(3, "│from  to │ ET.radiant    ET.PAR   │ a│");
  ui.SlotColor(3, 0);
  line(4, "│hhmm hhmm│    MJ/m²      mole/m²  │ r│");
  line(5, "│════ ════├────────────── ─────────┤ k│");
}

// BASIC's integer division: whole hours of a clock time hhmm.
float WholeHours(float clock_time) {
  return static_cast<float>(runtime::Cint(clock_time) / 100);
}

// The time frame's lines on the wave-band form.
constexpr int kTfStartLine = 5;
constexpr int kTfEndLine = 6;

// An hour the time frame is moved to, held to the wave-band form's limit for its line: a far
// standard longitude can put the whole day on the clock before midnight, and the frame saved
// must still be one the form would take.
float WithinForm(float hour, int line) {
  const std::optional<float> lowest = LowerLimit(WaveBandForm(), line);
  return lowest && hour < *lowest ? *lowest : hour;
}

// Moves the time frame inside the day's first and last clock hours.
void ClipTimeFrame(params::ParamSet& p, const model::SolarDay& d) {
  const float first = d.LocalTime[d.FirstRow];
  const float last = d.LocalTime[d.LastRow];
  if (first / 100.0f > p.TfStart()) p.TfStart() = WithinForm(WholeHours(first), kTfStartLine);
  if (p.TfEnd() > WholeHours(last)) p.TfEnd() = WithinForm(WholeHours(last), kTfEndLine);
}

void PlaneTable(Calculator& calc, model::SolarDay& d, Plane plane, float DayK, float HourK) {
  ui::Ui& ui = calc.ui;
  params::ParamSet& p = calc.params;
  model::HourTable(calc.working, d, p.Tilt(), p.SurfAz());
  ui.console().Clear();
  ShowHead(calc, plane, d.LastRow > kSingleColumnRows);
  model::PlaneTrig(calc.working, d);
  const float Hday = model::Hday(d, plane, DayK);

  float SumAll = 0.0f, SumFrame = 0.0f;
  int column = 1, base = 0;
  const std::string tmpl = Cp437("│####-####│ ###.##  ##.#%  ###.##  │\\\\│");
  for (int16_t r = d.FirstRow + 1; r <= d.LastRow; ++r) {
    // Sunrise and sunset in the same minute (polar night): the interval holds no hour.
    if (d.LocalTime[r] == d.LocalTime[r - 1]) continue;
    const float E = model::Ehour(d, plane, r, HourK);
    SumAll += E / 1000000.0f;
    const float ParHour = E * model::ParPerJ;
    ClipTimeFrame(p, d);
    // An hour belongs to the time frame by its end.
    const bool marked =
        d.LocalTime[r] > p.TfStart() * 100.0f && d.LocalTime[r] <= p.TfEnd() * 100.0f;
    if (marked) SumFrame += E / 1000000.0f;
    const float share = Hday != 0.0f ? 100.0f * (E / 1000000.0f) / Hday : 0.0f;
    ui.PrintAt(r - base + 5, column,
               Using(tmpl, {d.LocalTime[r - 1], d.LocalTime[r], E / 1000000.0f, share, ParHour,
                            marked ? "**" : "  "}));
    if (r - base + 5 > 21) {
      column = kRightColumn;
      base = 17;
    }
  }
  ui.PrintAt(d.LastRow + 1 - base + 5, column, Cp437("╘═════════╧════════════════════════╧══╛"));
  if (column == kRightColumn) {
    BlinkingStop(ui, 24, 27, kPressEnter);
    ui.console().Clear();
  }
  ShowWaveBox(ui, p, plane, SumAll, Hday, SumFrame);
  BlinkingStop(ui, 24, 27, kPressEnter);
}

}  // namespace

void HourlyTablesReport(Calculator& calc) {
  model::SolarDay d;
  DaySummary(calc.ui, calc.working, d);
  const float DayK = model::DayK(d.Gsc);
  const float HourK = model::HourK(d.Gsc);
  for (const Plane plane : {Plane::Horizontal, Plane::Vertical, Plane::Tilted}) {
    PlaneTable(calc, d, plane, DayK, HourK);
  }
}

}  // namespace orb::calc
