#include "calc/report_month.h"

#include "calc/month_tables.h"
#include "calc/report_page.h"

namespace orb::calc {

namespace {

// The days of one page from screen row 6: a line that leaves the cursor below row 22 ends the
// screenful with "Press any key to continue", and the next day starts again at row 6.
class DayLines {
 public:
  explicit DayLines(ui::Ui& ui) : ui_(ui) {}

  void Add(const std::string& line) {
    ui_.PrintAt(row_, 1, line);
    ++row_;
    if (row_ > 22) {
      PlainStop(ui_, 23, 15, "Press any key to continue");
      for (int r = 6; r <= 23; ++r) BlankCells(ui_, r, 1, 79);
      row_ = 6;
    }
  }
  // The row below the last line.
  int next_row() const { return row_; }

 private:
  ui::Ui& ui_;
  int row_ = 6;
};

// A page: its head from row 1, the days below it, the lines after the days.
void ShowPage(ui::Ui& ui, const ReportTable& days, const ReportTable* after) {
  ui.console().Clear();
  int row = 1;
  for (const std::string& line : days.head) ui.PrintAt(row++, 1, line);
  DayLines lines(ui);
  for (const std::string& line : days.Rows()) lines.Add(line);
  if (after) {
    row = lines.next_row();
    for (const std::string& line : days.foot) ui.PrintAt(row++, 1, line);
    for (const std::string& line : after->Lines()) ui.PrintAt(row++, 1, line);
  }
  BlinkingStop(ui, 24, 15, kPressEnter);
}

}  // namespace

void MonthTableReport(Calculator& calc) {
  model::WorkingCopies& w = calc.working;
  ShowPage(calc.ui, SunTimesTable(w), nullptr);
  const ReportTables radiation = RadiationTables(w, calc.params.SurfAz());
  ShowPage(calc.ui, radiation[0], &radiation[1]);
}

}  // namespace orb::calc
