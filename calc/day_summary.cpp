#include "calc/day_summary.h"

#include "calc/column_names.h"
#include "calc/report_page.h"
#include "model/conversions.h"
#include "model/sun_day.h"
#include "platform/cp437.h"
#include "program/day_number_notice.h"

namespace orb::calc {

using platform::Cp437;
using Cell = ReportCell;

ReportTable DaySummaryTable(const model::WorkingCopies& w, const model::SolarDay& d) {
  ReportTable t;
  t.name = "day";
  t.col = 7;
  // In the order the texts take their values.
  t.columns = {column::kLatitude,        column::kDate,         column::kLongitude,
               column::kDayNumber,       column::kStdLongitude, column::kDaylightSaving,
               column::kDeclinationRad,  column::kDeclination,  column::kNormalRadiation,
               column::kSunsetHourAngle, column::kSunrise,      column::kSunset,
               column::kSolarNoon,       column::kDayLength};
  const std::string side = Cp437("│") + std::string(66, ' ') + Cp437("│");
  std::vector<std::string>& lines = t.head;
  lines.push_back(Cp437("╒") + Repeated("═", 37) + Cp437("╤") + Repeated("═", 28) + Cp437("╕"));
  for (int row = 10; row <= 20; ++row) lines.push_back(side);
  lines.push_back(Cp437("╘") + Repeated("═", 66) + Cp437("╛"));
  // The texts stand from column 10, over the box drawn from column 7.
  const auto text = [&](int row, const char* tmpl, std::vector<Cell> cells) {
    Overlay(lines[static_cast<size_t>(row - 9)], 3, t.Summary(Cp437(tmpl), std::move(cells)));
  };
  text(10, "Local Latitude   : #####.## degree │        Date:   ##/##",
       {Cell::Number(w.LatW), Cell::Date(w.MonthW, w.DayW)});
  text(11, "      Longitude  : #####.## degree │ Julian date:    ### ",
       {Cell::Number(w.LlocW), Cell::Integer(d.xn)});
  text(12, "Std.  Longitude  : #####.## degree │ \\   \\ daylight saving ",
       {Cell::Number(w.LstW), Cell::Text(d.DstTag)});
  lines[4] = Cp437("╞") + Repeated("═", 37) + Cp437("╧") + Repeated("═", 28) + Cp437("╡");
  text(15, "Sun's declination angle : ####.#### rad =  ####.#### degree ",
       {Cell::Number(model::fnrad(d.Sd)), Cell::Number(d.Sd)});
  text(16, "E.T. radiation on plane NORMAL to sun ray : ######.##  W/m² ", {Cell::Number(d.Gsc)});
  text(17, "the Sun Set Hour Angle  :  ###.###  degree", {Cell::Number(d.SunsetHA)});
  text(18, "Sun Rise at   <###:###>  Sun Set at <###:###>, local time",
       {Cell::Clock(d.RiseH, d.RiseM), Cell::Clock(d.SetH, d.SetM)});
  text(19, "Solar Noon at <###:###>  Day Length :  ## hrs ## min ",
       {Cell::Clock(d.NoonH, d.NoonM), Cell::Clock(d.DayLenH, d.DayLenM)});
  return t;
}

void DaySummary(ui::Ui& ui, const model::WorkingCopies& w, model::SolarDay& d) {
  d.xn = program::DayNumberWithNotice(ui, w.MonthW, w.DayW);
  BlankCells(ui, 22, 5, 70);
  BlankCells(ui, 23, 5, 70);
  model::SunDay(w, d);
  const ReportTable summary = DaySummaryTable(w, d);
  int row = 9;
  for (const std::string& line : summary.head) ui.PrintAt(row++, summary.col, line);
  BlinkingStop(ui, 22, 25, std::string(" ") + kPressEnter);
}

}  // namespace orb::calc
