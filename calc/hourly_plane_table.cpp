#include "calc/hourly_plane_table.h"

#include <optional>

#include "calc/column_names.h"
#include "calc/edit_menus.h"
#include "calc/plane_name.h"
#include "calc/wave_band.h"
#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "runtime/rounding.h"

namespace orb::calc {

using model::Plane;
using platform::Cp437;
using runtime::Using;
using Cell = ReportCell;

namespace {

// BASIC's integer division: whole hours of a clock time hhmm.
float WholeHours(float clock_time) {
  // NOLINTNEXTLINE(bugprone-integer-division): whole hours, as BASIC's \ gives them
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

// The head of rows 1-5; sets TiltW to the plane.
std::vector<std::string> Head(params::ParamSet& p, model::WorkingCopies& w, Plane plane) {
  std::string name_line;
  switch (plane) {
    case Plane::Horizontal:
      name_line = Cp437("│LocalTime│ HORIZONTAL____PLANE    │ M│");
      w.TiltW = 0.0f;
      break;
    case Plane::Vertical:
      name_line = Using(Cp437("│LocalTime│ VERTICAL.Pl w/Ac=###.#°│ M│"), {p.SurfAz()});
      w.TiltW = 90.0f;
      break;
    case Plane::Tilted:
      name_line = Using(Cp437("│LocalTime│ TILTed ##.#°w/Ac=###.#°│ M│"), {p.Tilt(), p.SurfAz()});
      w.TiltW = p.Tilt();
      break;
  }
  return {Cp437("╒═════════╤════════════════════════╤══╕"), name_line,
          Cp437("│from  to │ ET.radiant    ET.PAR   │ a│"),
          Cp437("│hhmm hhmm│    MJ/m²      mole/m²  │ r│"),
          Cp437("│════ ════├────────────── ─────────┤ k│")};
}

}  // namespace

HourlyPlaneTables HourlyPlane(params::ParamSet& p, model::WorkingCopies& w, model::SolarDay& d,
                              Plane plane, float DayK, float HourK) {
  HourlyPlaneTables tables;
  ReportTable& t = tables.hours;
  model::HourTable(w, d, p.Tilt(), p.SurfAz());
  t.name = PlaneName(plane);
  t.head = Head(p, w, plane);
  t.head_gap = d.FirstRow;
  t.columns = {column::kFromLocalTime,           column::kToLocalTime,
               column::kRadiationHour.On(plane), column::kShareOfTheDay,
               column::kParPlaneHour.On(plane),  column::kInTheTimeFrame};
  model::PlaneTrig(w, d);
  const float Hday = model::Hday(d, plane, DayK);

  float SumAll = 0.0f, SumFrame = 0.0f;
  t.row_template = Cp437("│####-####│ ###.##  ##.#%  ###.##  │\\\\│");
  for (int16_t r = d.FirstRow + 1; r <= d.LastRow; ++r) {
    // Sunrise and sunset in the same minute (polar night): the interval holds no hour, and
    // its row stays blank.
    if (d.LocalTime[r] == d.LocalTime[r - 1]) {
      t.foot.emplace_back();
      continue;
    }
    const float E = model::Ehour(d, plane, r, HourK);
    SumAll += E / 1000000.0f;
    const float ParHour = E * model::ParPerJ;
    ClipTimeFrame(p, d);
    // An hour belongs to the time frame by its end.
    const bool marked =
        d.LocalTime[r] > p.TfStart() * 100.0f && d.LocalTime[r] <= p.TfEnd() * 100.0f;
    if (marked) SumFrame += E / 1000000.0f;
    const float share = Hday != 0.0f ? 100.0f * (E / 1000000.0f) / Hday : 0.0f;
    t.AddRow({Cell::Number(d.LocalTime[r - 1]), Cell::Number(d.LocalTime[r]),
              Cell::Number(E / 1000000.0f), Cell::Number(share), Cell::Number(ParHour),
              Cell::Text(marked ? "**" : "")});
  }
  t.foot.push_back(Cp437("╘═════════╧════════════════════════╧══╛"));

  tables.box = WaveBoxTable(p, plane, SumAll, Hday, SumFrame);
  tables.box.name = t.name + "-wave-band";
  tables.box.placement =
      d.LastRow > kSingleColumnRows ? TablePlacement::kApart : TablePlacement::kBeside;
  return tables;
}

}  // namespace orb::calc
