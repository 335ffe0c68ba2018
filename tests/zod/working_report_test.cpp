// The numbers of the working pages are the digits the calculator's report b shows: each page's
// result against the field of the report's own table, for every quantity on every case.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/month_tables.h"
#include "graphs/equation_of_time_graph.h"
#include "model/calendar.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/zod/report_fields.h"
#include "tests/zod/working_cases.h"
#include "zod/report_b_working.h"

namespace orb::zod {
namespace {

// The quantities' fields in the sun-times table and in the radiation table (none: -1).
struct Columns {
  int sun_first, sun_last;
  int radiation;
};

const std::map<std::string, Columns> kColumns = {
    {"day-number", {2, 2, 2}},        {"daylight-saving", {3, 3, 3}},
    {"declination", {4, 4, -1}},      {"sunset-hour-angle", {5, 5, -1}},
    {"normal-irradiance", {6, 6, 4}}, {"sunrise", {7, 8, -1}},
    {"sunset", {9, 10, -1}},          {"solar-noon", {11, 12, -1}},
    {"day-length", {13, 14, -1}},     {"daily-horizontal", {-1, -1, 5}},
    {"daily-par", {-1, -1, 6}},
};

// The month's sum and average: the field after the colon of the lines below the table.
constexpr size_t kSumField = 39;
constexpr size_t kSumWidth = 10;

class WorkingReportTest : public ::testing::TestWithParam<testing::WorkingCase> {};

TEST_P(WorkingReportTest, EveryResultIsTheFieldReportBShows) {
  const testing::WorkingCase& c = GetParam();
  params::ParamSet p = c.params;
  p.Month() = c.month;
  p.Day() = c.day;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  const calc::ReportTable sun = calc::SunTimesTable(w);
  const calc::ReportTables radiation = calc::RadiationTables(w, p.SurfAz());

  const size_t row = static_cast<size_t>(c.day - 1);  // the tables have a row a day of the month
  int compared = 0;
  for (const WorkingQuantity& q : ReportBQuantities()) {
    const std::optional<Working> working = WorkingFor(q.id, c.params, c.month, c.day);
    ASSERT_TRUE(working) << q.id;
    const std::string& result = working->result.text;
    if (const auto it = kColumns.find(q.id); it != kColumns.end()) {
      const Columns& col = it->second;
      if (col.sun_first >= 0) {
        EXPECT_EQ(result, testing::RowFields(sun, row, static_cast<size_t>(col.sun_first),
                                             static_cast<size_t>(col.sun_last)))
            << q.id;
        ++compared;
      }
      if (col.radiation >= 0) {
        const size_t f = static_cast<size_t>(col.radiation);
        EXPECT_EQ(result, testing::RowFields(radiation[0], row, f, f)) << q.id;
        ++compared;
      }
    } else if (q.id == std::string("monthly-total") || q.id == std::string("average-daily")) {
      const std::string& line = radiation[1].head.at(q.id == std::string("monthly-total") ? 0 : 1);
      EXPECT_EQ(result, line.substr(kSumField, kSumWidth)) << q.id;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 16);
}

// The equation of time and the time offset, which report b takes into its solar noon, as graph
// d shows them for the date typed at its prompt.
TEST_P(WorkingReportTest, TheEquationOfTimeAndOffsetAreGraphDs) {
  const testing::WorkingCase& c = GetParam();
  orb::testing::GraphsFixture f;
  f.g.params = c.params;
  params::MakeWorkingCopies(f.g.params, f.g.working);
  f.t.keys.TypeText(std::to_string(c.month) + "/" + std::to_string(c.day));
  EXPECT_THROW(graphs::EquationOfTimeGraph(f.g), platform::ScriptEnded);
  // "Equation of Time = ###.## mins" on row 23, "Total offset = ###.## mins" below it.
  EXPECT_EQ(WorkingFor("equation-of-time", c.params, c.month, c.day)->result.text,
            orb::testing::CellText(f.screen(), 23, 54, 6));
  EXPECT_EQ(WorkingFor("time-offset", c.params, c.month, c.day)->result.text,
            orb::testing::CellText(f.screen(), 24, 54, 6));
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkingReportTest, ::testing::ValuesIn(testing::WorkingCases()),
                         [](const auto& info) { return info.param.name; });

// An input taken from another quantity has that quantity's value as its page states it, on the
// same day or on the day the input names.
TEST_P(WorkingReportTest, InputsFromAnotherQuantityAreItsStatedValues) {
  const testing::WorkingCase& c = GetParam();
  for (const WorkingQuantity& q : ReportBQuantities()) {
    const Working w = *WorkingFor(q.id, c.params, c.month, c.day);
    for (const WorkingInput& input : w.inputs) {
      if (input.origin != InputOrigin::kQuantity) continue;
      const int16_t day = input.day != 0 ? input.day : c.day;
      const std::optional<Working> from = WorkingFor(input.where, c.params, c.month, day);
      ASSERT_TRUE(from) << q.id << " " << input.name;
      std::string stated = "(no step " + input.step + ")";
      for (const WorkingStep& step : from->steps) {
        if (step.name == input.step) stated = step.value;
      }
      EXPECT_EQ(input.value, stated) << q.id << " " << input.name;
    }
  }
}

// Only the dates the calendar takes, and only the package's quantities, have a working.
TEST(WorkingFor, RefusesAnUnknownQuantityAndARejectedDate) {
  const params::ParamSet p = testing::Delivered();
  EXPECT_FALSE(WorkingFor("zenith", p, 6, 21));
  EXPECT_FALSE(WorkingFor("declination", p, 4, 31));
  EXPECT_FALSE(WorkingFor("declination", p, 13, 1));
  EXPECT_FALSE(WorkingFor("declination", p, 6, 0));
  // 29 February counts as 1 March, as on the calculator's screens; a date other than the
  // parameter set's is the one asked for.
  const Working leap = *WorkingFor("day-number", p, 2, 29);
  EXPECT_EQ(leap.result.text, " 60");
  EXPECT_EQ(leap.inputs.at(0).where, "the date asked for");
  EXPECT_EQ(WorkingFor("day-number", p)->inputs.at(0).where, "orb.dft line 4 (Month)");
  // A parameter's line is that of the file the set was read from.
  EXPECT_EQ(WorkingFor("sunset-hour-angle", p, "sites/quito.dft")->inputs.front().where,
            "sites/quito.dft line 1 (Lat)");
  EXPECT_EQ(WorkingFor("sunset-hour-angle", p)->inputs.front().where, "orb.dft line 1 (Lat)");
  // Without a date: that of the parameter set, 21 June.
  const Working w = *WorkingFor("declination", p);
  EXPECT_EQ(w.n, 172);
  EXPECT_EQ(w.result.text, "  23.450");
}

}  // namespace
}  // namespace orb::zod
