#include "calc/hourly_tables.h"

#include "calc/day_summary.h"
#include "calc/hourly_plane_table.h"
#include "calc/plane_colour.h"
#include "calc/report_page.h"
#include "calc/wave_band.h"
#include "model/radiation.h"

namespace orb::calc {

using model::Plane;

namespace {

constexpr int kRightColumn = 41;

// The head in rows 1-5, doubled (text, blank, text) for two columns: the top line in the
// colours in force, the plane's lines in its colour, the column heads in Colr(3).
void ShowHead(ui::Ui& ui, const ReportTable& t, Plane plane, bool doubled) {
  for (size_t i = 0; i < t.head.size(); ++i) {
    if (i == 1) ui.SlotColor(PlaneSlot(plane), 0);
    if (i == 3) ui.SlotColor(3, 0);
    const std::string& line = t.head[i];
    ui.PrintAt(static_cast<int>(i) + 1, 1,
               doubled ? std::string(line).append(" ").append(line) : line);
  }
}

void PlaneTable(Calculator& calc, model::SolarDay& d, Plane plane, float DayK, float HourK) {
  ui::Ui& ui = calc.ui;
  const HourlyPlaneTables tables = HourlyPlane(calc.params, calc.working, d, plane, DayK, HourK);
  const ReportTable& t = tables.hours;
  ui.console().Clear();
  ShowHead(ui, t, plane, d.LastRow > kSingleColumnRows);
  const std::vector<std::string> rows = t.Rows();
  int column = 1, base = 0;
  size_t next = 0;
  for (int16_t r = d.FirstRow + 1; r <= d.LastRow; ++r) {
    // The hour that sunrise and sunset share on a polar-night day has no row.
    if (d.LocalTime[r] == d.LocalTime[r - 1]) continue;
    ui.PrintAt(r - base + 5, column, rows[next++]);
    if (r - base + 5 > 21) {
      column = kRightColumn;
      base = 17;
    }
  }
  ui.PrintAt(d.LastRow + 1 - base + 5, column, t.foot.back());
  if (column == kRightColumn) {
    BlinkingStop(ui, 24, 27, kPressEnter);
    ui.console().Clear();
  }
  ShowWaveBoxTable(ui, tables.box, plane);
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
