#include "calc/report_angles.h"

#include <functional>

#include "calc/angle_tables.h"
#include "calc/day_summary.h"
#include "calc/report_page.h"
#include "model/hour_table.h"

namespace orb::calc {

namespace {

// One table's page: a row that would leave the cursor below row 23 ends the screenful with
// "Press Enter to see more", and the rows after it continue from screen row 8 (row r at
// r - 11), below the head that stays.
struct AnglePage {
  int blank_width = 0;           // the page is blanked this wide from the table's column
  std::function<void()> redraw;  // what the blanking took away that must stay on screen
};

void ShowAngleTable(ui::Ui& ui, const model::SolarDay& d, const ReportTable& table,
                    const AnglePage& page) {
  ui.console().Clear();
  int head_row = 1;
  for (const std::string& line : table.head) ui.PrintAt(head_row++, table.col, line);
  if (page.redraw) page.redraw();
  const std::vector<std::string> rows = table.Rows();
  int base = 0;
  for (int16_t r = d.FirstRow; r <= d.LastRow; ++r) {
    const int row = r - base + 5;
    ui.PrintAt(row, table.col, rows[static_cast<size_t>(r - d.FirstRow)]);
    if (row + 1 > 23) {
      BlinkingStop(ui, 24, 27, kPressEnterMore);
      // Row 23 goes too: the row left there would stand below the continued table.
      for (int b = 5 + d.FirstRow; b <= 23; ++b) BlankCells(ui, b, table.col, page.blank_width);
      if (page.redraw) page.redraw();
      base = 16;
    }
  }
  ui.PrintAt(d.LastRow + 1 - base + 5, table.col, table.foot.front());
  BlinkingStop(ui, 24, 27, kPressEnter);
}

// The plane's tilt and azimuth beside the incidence table.
void PlaneBox(ui::Ui& ui, params::ParamSet& params) {
  const ReportTable box = PlaneBoxTable(params.Tilt(), params.SurfAz());
  int row = 1;
  for (const std::string& line : box.head) ui.PrintAt(row++, box.col, line);
}

}  // namespace

void AngleTablesReport(Calculator& calc) {
  model::SolarDay d;
  DaySummary(calc.ui, calc.working, d);
  model::HourTable(calc.working, d, calc.params.Tilt(), calc.params.SurfAz());
  ShowAngleTable(calc.ui, d, SolarAngleTable(d), AnglePage{69, {}});
  // The blanking reaches into the side box; it is put back so the plane stays named.
  ShowAngleTable(calc.ui, d, IncidenceTable(d),
                 AnglePage{74, [&] { PlaneBox(calc.ui, calc.params); }});
}

}  // namespace orb::calc
