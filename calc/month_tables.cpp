#include "calc/month_tables.h"

#include "calc/column_names.h"
#include "calc/report_page.h"
#include "model/calendar.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "model/sun_day.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::calc {

using platform::Cp437;
using runtime::Using;
using Cell = ReportCell;

namespace {

std::string RadiationRule(const char* left, const char* join, const char* right) {
  return Cp437(left) + Repeated("─", 25) + Cp437(join) + Repeated("─", 27) + Cp437(join) +
         Repeated("─", 17) + Cp437(right);
}

// The tables' fixed lines and templates, in CP437 once: a run over many sites makes the
// tables once per site.
struct MonthTexts {
  std::string coordinates =
      Cp437("Local Latitude, Longitude and std. Longitude: ###.##, ####.## and ####.## °");
  std::vector<std::string> sun_head = {
      Repeated("─", 79),
      "       Julian DayLIGHT  Sun's  SunSET     E.T.    ---<local time>--- Day   ",
      "mm/dd  Day    saving  decl.ANG hourANG  SolarRad. Sun   Sun  Solar  length ",
      Cp437("─────  ────── ─────── ────<degree>───── ──<W/m²>─ rise  set  noon  ─hr-min─")};
  std::string sun_row =
      "##/##   ###    \\   \\ ####.###  ###.### ######.## ##:## ##:## ##:##  ##  ##";
  std::vector<std::string> radiation_head = {
      RadiationRule("┌", "┬", "┐"),
      Cp437("│        Julian DayLight │  E.T.           E.T.      │      E.T.       │"),
      Cp437("│ mm/dd  Day    saving   │SolarRad.      SolarRad.   │      PAR        │"),
      Cp437("├──────  ────── ─────────┼─< W/m² >── ──<MJ/m²-day>──┼── Mole/m²-day ──┤")};
  std::string radiation_row =
      Cp437("│ ##/##   ###    \\   \\   │######.##       ###.###    │    ####.###     │");
  std::string radiation_foot = RadiationRule("└", "┴", "┘");
  std::string monthly = Cp437("   Monthly ET solar Radiation  :       ######.###  MJ/m²-month");
  std::string average = Cp437("   Average ET solar Radiation  :       ######.###  MJ/m²-day  ");
};

const MonthTexts& Texts() {
  static const MonthTexts texts;
  return texts;
}

// The coordinates line above the head, then the head.
std::vector<std::string> HeadLines(const model::WorkingCopies& w,
                                   const std::vector<std::string>& head) {
  std::vector<std::string> lines;
  lines.reserve(head.size() + 1);
  lines.push_back(Using(Texts().coordinates, {w.LatW, w.LlocW, w.LstW}));
  lines.insert(lines.end(), head.begin(), head.end());
  return lines;
}

// The days the pages list: the month's first day number and its length.
struct MonthSpan {
  explicit MonthSpan(int16_t m)
      : month(m), first(model::DayNumber(m, 1).xn), days(model::DaysInMonth(m)) {}
  int16_t month;
  int16_t first;
  int16_t days;
  int16_t last() const { return static_cast<int16_t>(first + days - 1); }
};

}  // namespace

ReportTable SunTimesTable(const model::WorkingCopies& w) {
  const MonthSpan m(w.MonthW);
  ReportTable t;
  t.name = "sun-times";
  t.head = HeadLines(w, Texts().sun_head);
  t.columns = {column::kDate,        column::kDayNumber,       column::kDaylightSaving,
               column::kDeclination, column::kSunsetHourAngle, column::kNormalRadiation,
               column::kSunrise,     column::kSunset,          column::kSolarNoon,
               column::kDayLength};
  t.row_template = Texts().sun_row;
  model::SolarDay d;
  for (int16_t xn = m.first; xn <= m.last(); ++xn) {
    d.xn = xn;
    model::SunDay(w, d);
    t.AddRow({Cell::Date(m.month, xn - m.first + 1), Cell::Integer(xn), Cell::Text(d.DstTag),
              Cell::Number(d.Sd), Cell::Number(d.SunsetHA), Cell::Number(d.Gsc),
              Cell::Clock(d.RiseH, d.RiseM), Cell::Clock(d.SetH, d.SetM),
              Cell::Clock(d.NoonH, d.NoonM), Cell::Clock(d.DayLenH, d.DayLenM)});
  }
  return t;
}

ReportTables RadiationTables(model::WorkingCopies& w, float SurfAz) {
  const MonthSpan m(w.MonthW);
  ReportTable t;
  t.name = "radiation";
  t.head = HeadLines(w, Texts().radiation_head);
  t.columns = {column::kDate,
               column::kDayNumber,
               column::kDaylightSaving,
               column::kNormalRadiation,
               column::kHorizontalDayRadiation,
               column::kHorizontalDayPar};
  t.row_template = Texts().radiation_row;
  model::SolarDay d;
  float sum = 0.0f;
  for (int16_t xn = m.first; xn <= m.last(); ++xn) {
    d.xn = xn;
    model::SunDay(w, d);
    // The day's total needs only the sunset hour angle and the horizontal plane's products.
    w.TiltW = 0.0f;
    w.AzW = SurfAz;
    model::PlaneTrig(w, d);
    const float H = model::Hday(d, model::Plane::Horizontal, model::DayK(d.Gsc));
    sum += H;
    t.AddRow({Cell::Date(m.month, xn - m.first + 1), Cell::Integer(xn), Cell::Text(d.DstTag),
              Cell::Number(d.Gsc), Cell::Number(H), Cell::Number(H * model::ParPerMJ)});
  }
  t.foot = {Texts().radiation_foot};

  ReportTable sums;
  sums.name = "month-sums";
  sums.placement = TablePlacement::kFollows;
  sums.columns = {column::kMonthRadiation, column::kAverageDayRadiation};
  sums.head = {sums.Summary(Texts().monthly, {Cell::Number(sum)}),
               sums.Summary(Texts().average, {Cell::Number(sum / static_cast<float>(m.days))})};
  // Moved in one by one: a braced list would copy the tables.
  ReportTables tables;
  tables.push_back(std::move(t));
  tables.push_back(std::move(sums));
  return tables;
}

}  // namespace orb::calc
