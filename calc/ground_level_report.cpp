#include "calc/ground_level_report.h"

#include "calc/day_summary.h"
#include "calc/ground_level_dialogue.h"
#include "calc/ground_level_tables.h"
#include "calc/plane_colour.h"
#include "calc/report_page.h"
#include "model/hour_table.h"
#include "model/radiation.h"

namespace orb::calc {

using model::Plane;

namespace {

// Lines below the head from row 7; a line that would go below row 22 waits at "Enter any key
// to continue " and starts a fresh screenful at row 7.
class HourLines {
 public:
  explicit HourLines(ui::Ui& ui) : ui_(ui) {}
  void Add(const std::string& line) {
    if (row_ > 22) {
      PlainStop(ui_, 24, 25, "Enter any key to continue ");
      for (int r = 7; r <= 24; ++r) BlankCells(ui_, r, 1, 80);
      row_ = 7;
    }
    Follow(line);
  }
  // A line that goes with the one before it, on the next row whatever it is.
  void Follow(const std::string& line) { ui_.PrintAt(row_++, 1, line); }

 private:
  ui::Ui& ui_;
  int row_ = 7;
};

// One plane's page: the head, the hours, the closing rule and the sums.
void ShowPlanePage(ui::Ui& ui, Plane plane, const ReportTables& tables) {
  const ReportTable& t = tables[0];
  ui.console().Clear();
  ui.SlotColor(PlaneSlot(plane), 0);
  ui.PrintAt(1, 1, t.head[0]);
  ui.SlotColor(3, 0);
  for (size_t i = 1; i < t.head.size(); ++i) ui.PrintAt(static_cast<int>(i) + 1, 1, t.head[i]);
  HourLines lines(ui);
  for (const std::string& line : t.Rows()) lines.Add(line);
  // The closing line takes the page check too, so that the sums never run into the stop on
  // row 24.
  lines.Add(t.foot.front());
  lines.Follow(tables[1].head.front());
  BlinkingStop(ui, 24, 27, kPressEnter);
}

}  // namespace

void GroundLevelReport(Calculator& calc) {
  model::SolarDay d;
  DaySummary(calc.ui, calc.working, d);
  calc.ui.console().Clear();
  const float DayK = model::DayK(d.Gsc);
  const float Tilt = calc.params.Tilt(), SurfAz = calc.params.SurfAz();
  calc.working.AzW = SurfAz;
  GroundAnswers answers;
  for (const Plane plane : {Plane::Horizontal, Plane::Vertical, Plane::Tilted}) {
    model::HourTable(calc.working, d, Tilt, SurfAz);
    const PlaneDay day = IntegratePlane(calc.working, d, plane, DayK, Tilt);
    if (plane == Plane::Horizontal) answers = AskGroundAnswers(calc.ui, day.H0);
    ShowPlanePage(calc.ui, plane,
                  GroundPlaneTables(calc.working, d, plane, answers, day, Tilt, SurfAz));
  }
}

}  // namespace orb::calc
