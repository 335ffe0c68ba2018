// Every report on parameters at the edges of what the forms and the file take, with the
// ground-level questions answered in each of their ways. Run under the sanitizers, this is
// where an absurd input that reaches undefined behaviour shows; on screen such an input may
// overflow a field, but never shows a number that is not one.
#include "tests/support/extreme_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/ground_level_report.h"
#include "calc/hourly_tables.h"
#include "calc/report_angles.h"
#include "calc/report_month.h"
#include "tests/calc/reports/report_fixture.h"

namespace orb::calc {
namespace {

using orb::testing::ExtremeParameters;

struct ExtremeParametersTest : testing::ReportTest,
                               ::testing::WithParamInterface<ExtremeParameters> {
  void SetUp() override {
    orb::testing::Apply(GetParam(), calc.params);
    Refresh();
  }
  // Every screen the report waited on so far reads as numbers and texts.
  void ExpectOnlyNumbers(const char* report) {
    for (size_t i = 0; i < Waits(); ++i) {
      for (int r = 1; r <= 25; ++r) {
        const std::string row = Wait(i).RowText(r);
        EXPECT_EQ(row.find("NaN"), std::string::npos) << report << ", wait " << i << ": " << row;
      }
    }
  }
};

TEST_P(ExtremeParametersTest, EveryReportRunsToItsEnd) {
  MonthTableReport(calc);
  HourlyTablesReport(calc);
  AngleTablesReport(calc);
  ExpectOnlyNumbers("b, c, d");
}

// The clearness-index question answered by default, through the ground-level measurement
// (a huge one, one of no energy at all, none), and the reflectance out of range first.
TEST_P(ExtremeParametersTest, GroundLevelReportWithEachWayOfAnswering) {
  const std::vector<std::vector<std::string>> dialogues = {
      {},
      {"?", "3.4028235E+38", "?", "-3.4028235E+38", "0", "-1E-30", "1"},
      {"?", "1E-30", "1", "3.4028235E+38", "0"},
      {"?", "", "0.5", "0.7"},
  };
  for (const auto& answers : dialogues) {
    for (const std::string& answer : answers) recorder.Answer(answer);
    GroundLevelReport(calc);
  }
  ExpectOnlyNumbers("a");
}

INSTANTIATE_TEST_SUITE_P(Reports, ExtremeParametersTest,
                         ::testing::ValuesIn(orb::testing::ExtremeParameterSets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orb::calc
