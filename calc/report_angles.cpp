#include "calc/report_angles.h"

#include <functional>

#include "calc/day_summary.h"
#include "calc/report_page.h"
#include "model/hour_table.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::calc {

using platform::Cp437;
using runtime::Using;

namespace {

// One page of hour rows below a four-line head: a row that would leave the cursor below row
// 23 ends the screenful with "Press Enter to see more", and the rows after it continue from
// screen row 8 (row r at r - 11).
struct AnglePage {
  int col = 1;
  int blank_width = 0;  // the page is blanked this wide from col before it continues
  std::function<std::string(int16_t r)> row_text;
  std::function<void()> redraw;  // what the blanking took away that must stay on screen
  const char* closing = "";
};

void ShowAngleRows(ui::Ui& ui, const model::SolarDay& d, const AnglePage& page) {
  int base = 0;
  for (int16_t r = d.FirstRow; r <= d.LastRow; ++r) {
    const int row = r - base + 5;
    ui.PrintAt(row, page.col, page.row_text(r));
    if (row + 1 > 23) {
      BlinkingStop(ui, 24, 27, kPressEnterMore);
      // Row 23 goes too: the row left there would stand below the continued table.
      for (int b = 5 + d.FirstRow; b <= 23; ++b) BlankCells(ui, b, page.col, page.blank_width);
      if (page.redraw) page.redraw();
      base = 16;
    }
  }
  ui.PrintAt(d.LastRow + 1 - base + 5, page.col, Cp437(page.closing));
  BlinkingStop(ui, 24, 27, kPressEnter);
}

void ShowHead(ui::Ui& ui, int col, std::initializer_list<const char*> lines) {
  int row = 1;
  for (const char* line : lines) ui.PrintAt(row++, col, Cp437(line));
}

void SolarAnglePage(ui::Ui& ui, const model::SolarDay& d) {
  constexpr int kCol = 10;
  ui.console().Clear();
  ShowHead(ui, kCol,
           {"┌─────┬───────┬────────┐┌──── S O L A R   A N G L E  ─────┐",
            "│Local│ Solar │ Hour   ││ Sun's    │ Sun's    │ Sun's     │",
            "│Time │ Time  │ Angle  ││ Zenith   │ Azimuth  │ Altitude  │",
            "├─────┼───────┼────────┤├──────────┼──────────┼───────────┤"});
  const std::string tmpl = Cp437("│#### │ ##:## │ ####.##││ ####.##° │ ####.##° │  ####.##° │");
  AnglePage page;
  page.col = kCol;
  page.blank_width = 69;
  page.row_text = [&](int16_t r) {
    return Using(tmpl, {d.LocalTime[r], d.SolH[r], d.SolM[r], d.HA[r], d.Zenith[r], d.SunAz[r],
                        90.0f - d.Zenith[r]});
  };
  page.closing = "└─────┴───────┴────────┘└──────────┴──────────┴───────────┘";
  ShowAngleRows(ui, d, page);
}

// The plane's tilt and azimuth beside the incidence table, rows 1-17 from column 66.
void PlaneBox(ui::Ui& ui, params::ParamSet& params) {
  constexpr int kCol = 66;
  const char* lines[] = {
      "╔═════════════╗", "║ The TILTED  ║", "║ ANGLE of    ║", "║ the Tilted  ║", "║ Plane is    ║",
      "║    ###.##°  ║", "╠═════════════╣", "║ The AZIMUTH ║", "║ ANGLE (away ║", "║ from due    ║",
      "║ South) of   ║", "║ both the    ║", "║ Vertical &  ║", "║ Tilted      ║", "║ Plane is    ║",
      "║    ###.##°  ║", "╚═════════════╝",
  };
  for (int i = 0; i < 17; ++i) {
    const int row = i + 1;
    if (row == 6) {
      ui.PrintAt(row, kCol, Using(Cp437(lines[i]), {params.Tilt()}));
    } else if (row == 16) {
      ui.PrintAt(row, kCol, Using(Cp437(lines[i]), {params.SurfAz()}));
    } else {
      ui.PrintAt(row, kCol, Cp437(lines[i]));
    }
  }
}

void IncidencePage(ui::Ui& ui, params::ParamSet& params, const model::SolarDay& d) {
  constexpr int kCol = 5;
  ui.console().Clear();
  ShowHead(ui, kCol,
           {"┌─────┬───────┬────────┐┌─── A N G L E    OF  INCIDENCE ───┐",
            "│Local│ Solar │ Hour   ││ HORIZONTAL │ VERTICAL │  TILTED  │",
            "│Time │ Time  │ Angle  ││   PLANE    │  PLANE   │  PLANE   │",
            "├─────┼───────┼────────┤├────────────┼──────────┼──────────┤"});
  PlaneBox(ui, params);
  const std::string tmpl = Cp437("│#### │ ##:## │ ####.##││  ####.##°  │ ####.##° │ ####.##° │");
  AnglePage page;
  page.col = kCol;
  page.blank_width = 74;
  page.row_text = [&](int16_t r) {
    return Using(tmpl, {d.LocalTime[r], d.SolH[r], d.SolM[r], d.HA[r], d.Zenith[r], d.IncVert[r],
                        d.IncTilt[r]});
  };
  // The blanking reaches into the side box; it is put back so the plane stays named.
  page.redraw = [&] { PlaneBox(ui, params); };
  page.closing = "└─────┴───────┴────────┘└────────────┴──────────┴──────────┘";
  ShowAngleRows(ui, d, page);
}

}  // namespace

void AngleTablesReport(Calculator& calc) {
  model::SolarDay d;
  DaySummary(calc.ui, calc.working, d);
  model::HourTable(calc.working, d, calc.params.Tilt(), calc.params.SurfAz());
  SolarAnglePage(calc.ui, d);
  IncidencePage(calc.ui, calc.params, d);
}

}  // namespace orb::calc
