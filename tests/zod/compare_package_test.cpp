// The compare table's package column is the calculator's own: each cell against the text the
// calculator's report tables (b, c and d) and the graphs program's graph d write for the same
// quantity, and its CSV against orbexe's CSV of it, on the working tests' parameter sets (the
// delivered site, a southern one, polar day and night, daylight saving on).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/angle_tables.h"
#include "calc/day_summary.h"
#include "calc/hourly_plane_table.h"
#include "calc/month_tables.h"
#include "graphs/equation_of_time_graph.h"
#include "model/calendar.h"
#include "model/hour_table.h"
#include "model/radiation.h"
#include "model/sun_day.h"
#include "platform/cp437.h"
#include "runtime/trimming.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/zod/compare_rows.h"
#include "tests/zod/report_fields.h"
#include "tests/zod/working_cases.h"
#include "zod/compare_table.h"

namespace orb::zod {
namespace {

using testing::Row;

// Fields first..last of row `index` of a report table, as the screen shows them, trimmed.
std::string RowText(const calc::ReportTable& t, size_t index, size_t first, size_t last) {
  return runtime::Trimmed(testing::RowFields(t, index, first, last));
}

// Fields first..last of the record as orbexe --csv writes them, joined by ":" (a clock's two
// fields are one CSV cell).
std::string RowCsv(const calc::ReportTable& t, size_t index, size_t k) {
  std::string out;
  t.records.at(index).at(k).AppendCsv(out);
  return out;
}

// The text between `after` and `before` in the first line of lines (CP437) that has `after`.
std::string Between(const std::vector<std::string>& lines, const std::string& after,
                    const std::string& before) {
  for (const std::string& cp437 : lines) {
    const std::string line = platform::Cp437ToUtf8(cp437);
    const size_t at = line.find(after);
    if (at == std::string::npos) continue;
    const size_t from = at + after.size();
    return runtime::Trimmed(line.substr(from, line.find(before, from) - from));
  }
  return "(no line with " + after + ")";
}

// What the calculator's screens write for each of the table's quantities.
struct CalculatorTexts {
  std::vector<std::pair<std::string, std::string>> text;  // quantity, screen text
  std::vector<std::pair<std::string, std::string>> csv;   // quantity, orbexe's CSV
};

CalculatorTexts ReportTexts(params::ParamSet p, int16_t month, int16_t day) {
  p.Month() = month;
  p.Day() = day;
  CalculatorTexts c;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  const size_t index = static_cast<size_t>(day - 1);

  // Report b: the sun's times of the day and its E.T. total on the horizontal.
  const calc::ReportTable sun = calc::SunTimesTable(w);
  const calc::ReportTables radiation = calc::RadiationTables(w, p.SurfAz());
  c.text = {{"Declination", RowText(sun, index, 4, 4)},
            {"Solar noon", RowText(sun, index, 11, 12)},
            {"Sunrise", RowText(sun, index, 7, 8)},
            {"Sunset", RowText(sun, index, 9, 10)},
            {"E.T. normal to rays", RowText(sun, index, 6, 6)},
            {"E.T. day horizontal", RowText(radiation[0], index, 5, 5)}};
  // The sun-times table's record: date, day, tag, Sd, SunsetHA, Gsc, rise, set, noon, length.
  c.csv = {{"Declination", RowCsv(sun, index, 3)},
           {"E.T. normal to rays", RowCsv(sun, index, 5)},
           {"Sunrise", RowCsv(sun, index, 6)},
           {"Sunset", RowCsv(sun, index, 7)},
           {"Solar noon", RowCsv(sun, index, 8)},
           {"Day length", RowCsv(sun, index, 9)},
           {"E.T. day horizontal", RowCsv(radiation[0], index, 4)}};

  // Report d's day summary: the day length in hours and minutes.
  params::MakeWorkingCopies(p, w);
  model::SolarDay d;
  d.xn = model::DayNumber(w.MonthW, w.DayW).xn;
  model::SunDay(w, d);
  c.text.emplace_back("Day length", Between(calc::DaySummaryTable(w, d).head, "Day Length :", "│"));

  // Report c: each plane's daily total in its wave-band box.
  const float DayK = model::DayK(d.Gsc), HourK = model::HourK(d.Gsc);
  for (const auto& [quantity, plane] : {std::pair{"E.T. day vertical", model::Plane::Vertical},
                                        std::pair{"E.T. day tilted", model::Plane::Tilted}}) {
    params::ParamSet scratch = p;
    model::SolarDay plane_day = d;
    const calc::HourlyPlaneTables tables =
        calc::HourlyPlane(scratch, w, plane_day, plane, DayK, HourK);
    c.text.emplace_back(quantity, Between(tables.box.head, "2. Total     Total▒", "║"));
  }

  // Graph d's interpolation: the equation of time and the total offset of the date typed.
  orb::testing::GraphsFixture f;
  f.g.params = p;
  params::MakeWorkingCopies(f.g.params, f.g.working);
  f.t.keys.TypeText(std::to_string(month) + "/" + std::to_string(day));
  EXPECT_THROW(graphs::EquationOfTimeGraph(f.g), platform::ScriptEnded);
  const std::vector<std::string> rows = {
      platform::Cp437(orb::testing::CellText(f.screen(), 23, 1, 80)),
      platform::Cp437(orb::testing::CellText(f.screen(), 24, 1, 80))};
  c.text.emplace_back("Equation of time", Between(rows, "Equation of Time =", "mins"));
  c.text.emplace_back("Time offset", Between(rows, "Total offset     =", "mins"));
  return c;
}

class ComparePackageTest : public ::testing::TestWithParam<testing::WorkingCase> {};

TEST_P(ComparePackageTest, EachCellIsTheCalculatorsTextOfTheQuantity) {
  const testing::WorkingCase& c = GetParam();
  params::ParamSet p = c.params;
  p.Month() = c.month;
  p.Day() = c.day;
  const CompareTable table = MakeCompareTable(p, 2026);
  ASSERT_EQ(table.problem, "");
  const CalculatorTexts calculator = ReportTexts(c.params, c.month, c.day);
  for (const auto& [quantity, text] : calculator.text) {
    EXPECT_EQ(Row(table, quantity).package_text, text) << quantity;
  }
  for (const auto& [quantity, csv] : calculator.csv) {
    EXPECT_EQ(Row(table, quantity).package_csv, csv) << quantity;
  }
  EXPECT_EQ(calculator.text.size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComparePackageTest, ::testing::ValuesIn(testing::WorkingCases()),
                         [](const auto& info) { return info.param.name; });

// The calculator prints no noon row; at a site whose solar noon falls on 12:00 of the clock
// (the longitude a quarter of the equation of time from the zone's meridian, so that the offset
// is 0 exactly) report d's solar-angle row of 12:00 is the sun at noon, and the package's noon
// altitude and azimuth are that row's.
TEST(ComparePackage, NoonAltitudeAndAzimuthAreReportDsRowAtANoonOnTheHour) {
  for (const auto& [lat, month, day] : {std::tuple{40.5f, 6, 21}, std::tuple{-33.9f, 12, 15},
                                        std::tuple{10.0f, 6, 21}, std::tuple{70.0f, 4, 20}}) {
    params::ParamSet p = testing::Delivered();
    p.Lat() = lat;
    p.Month() = static_cast<float>(month);
    p.Day() = static_cast<float>(day);
    const int16_t n = model::DayNumber(static_cast<int16_t>(month), static_cast<int16_t>(day)).xn;
    p.Lst() = 0.0f;
    p.Lloc() = model::EquationOfTime(n) / 4.0f;
    model::WorkingCopies w;
    params::MakeWorkingCopies(p, w);
    model::SolarDay d;
    d.xn = n;
    model::SunDay(w, d);
    ASSERT_EQ(d.Offset, 0.0f);
    model::HourTable(w, d, p.Tilt(), p.SurfAz());
    const calc::ReportTable angles = calc::SolarAngleTable(d);
    std::string altitude = "(no 12:00 row)", azimuth = altitude;
    for (int16_t r = d.FirstRow; r <= d.LastRow; ++r) {
      if (d.LocalTime[static_cast<size_t>(r)] == 1200.0f) {
        altitude = RowText(angles, static_cast<size_t>(r - d.FirstRow), 6, 6);
        azimuth = RowText(angles, static_cast<size_t>(r - d.FirstRow), 5, 5);
      }
    }
    const CompareTable table = MakeCompareTable(p, 2026);
    EXPECT_EQ(Row(table, "Noon altitude").package_text, altitude) << lat;
    EXPECT_EQ(Row(table, "Noon azimuth").package_text, azimuth) << lat;
  }
}

}  // namespace
}  // namespace orb::zod
