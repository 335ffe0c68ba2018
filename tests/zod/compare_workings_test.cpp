// The working pages of the Compare rows: each page's steps recompute to its result, the result
// is the cell the compare table shows, and every cell's working is found by its id.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/format_template.h"
#include "runtime/trimming.h"
#include "tests/zod/working_cases.h"
#include "tests/zod/working_check.h"
#include "zod/compare_table.h"
#include "zod/compare_working.h"
#include "zod/precise_working.h"
#include "zod/spencer_working.h"
#include "zod/working_lookup.h"
#include "zod/working_text.h"

namespace orb::zod {
namespace {

constexpr int kYear = 2026;

params::ParamSet OnDate(const testing::WorkingCase& c) {
  params::ParamSet p = c.params;
  p.Month() = c.month;
  p.Day() = c.day;
  return p;
}

// The page's result from its last step's stated value in the result's field.
std::string ResultFromSteps(const Working& w) {
  return runtime::Using(w.result.field, {std::stof(w.steps.back().value)});
}

// A double-precision page's result from its last steps: "h:mm:ss" from the clock's three, or
// the last value in the field's decimals.
std::string DoubleResultFromSteps(const Working& w) {
  char text[32];
  if (w.result.field == "h:mm:ss") {
    std::snprintf(text, sizeof text, "%d:%02d:%02d", std::stoi(w.steps.end()[-3].value),
                  std::stoi(w.steps.end()[-2].value), std::stoi(w.steps.back().value));
  } else {
    const size_t point = w.result.field.find('.');
    const int decimals = static_cast<int>(w.result.field.size() - point - 1);
    std::snprintf(text, sizeof text, "%.*f", decimals, std::stod(w.steps.back().value));
  }
  return text;
}

class CompareWorkingsTest : public ::testing::TestWithParam<testing::WorkingCase> {};

TEST_P(CompareWorkingsTest, EachPackageCellsStepsRecomputeToTheCellTheTableShows) {
  const params::ParamSet p = OnDate(GetParam());
  const CompareTable table = MakeCompareTable(p, kYear);
  int checked = 0;
  for (const char* id : {kCompareNoonAltitudeId, kCompareNoonAzimuthId, kCompareDayVerticalId,
                         kCompareDayTiltedId}) {
    const std::optional<Working> w = CompareWorkingFor(id, p);
    ASSERT_TRUE(w) << id;
    EXPECT_EQ(testing::StepProblems(*w), std::vector<std::string>{}) << id;
    ASSERT_EQ(w->result.steps, std::vector<std::string>{w->steps.back().name}) << id;
    EXPECT_EQ(ResultFromSteps(*w), w->result.text) << id;
    for (const CompareRow& row : table.rows) {
      if (row.working != id) continue;
      EXPECT_EQ(runtime::Trimmed(w->result.text), row.package_text) << id;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 4);
}

// A tilt past the latitude loses the sun before it sets (the plane's own sunset), and one
// past the vertical sees less than nothing, held at 0.
TEST_P(CompareWorkingsTest, SteepPlanesTakeTheirOwnSunset) {
  for (const float tilt : {60.0f, 120.0f, 175.0f}) {
    params::ParamSet p = OnDate(GetParam());
    p.Tilt() = tilt;
    const std::optional<Working> w = CompareWorkingFor(kCompareDayTiltedId, p);
    ASSERT_TRUE(w);
    EXPECT_EQ(testing::StepProblems(*w), std::vector<std::string>{}) << tilt;
    EXPECT_EQ(ResultFromSteps(*w), w->result.text) << tilt;
    for (const CompareRow& row : MakeCompareTable(p, kYear).rows) {
      if (row.working == kCompareDayTiltedId) {
        EXPECT_EQ(runtime::Trimmed(w->result.text), row.package_text) << tilt;
      }
    }
  }
}

TEST_P(CompareWorkingsTest, EveryCellWorkingOfTheComparePageIsFound) {
  const params::ParamSet p = OnDate(GetParam());
  const TablePage page = ComparePage(MakeCompareTable(p, kYear));
  ASSERT_FALSE(page.rows.empty());
  for (const TableRow& row : page.rows) {
    ASSERT_FALSE(row.working.empty()) << row.cells[0];
    for (const std::string& id : row.cell_workings) {
      if (id.empty()) continue;
      const std::optional<Working> w = LabWorkingFor(id, p, ZodSettings{}, "orb.dft", kYear);
      ASSERT_TRUE(w) << id;
      EXPECT_EQ(w->id, id);
      // The lab's pages say which pi their angles take; the package's say 3.14159.
      const std::string text = WorkingText(*w);
      const bool lab = id.starts_with("spencer-") || id.starts_with("precise-");
      if (text.find("Angles") != std::string::npos) {
        EXPECT_EQ(text.find("3.141592653589793") != std::string::npos, lab) << id;
        EXPECT_EQ(text.find("x 3.14159 / 180") != std::string::npos, !lab) << id;
      }
    }
  }
}

// Spencer's cells: the steps in double precision, their last value in the page's digits is the
// cell the Compare page shows.
TEST_P(CompareWorkingsTest, EachSpencerCellsStepsRecomputeToTheCellThePageShows) {
  const params::ParamSet p = OnDate(GetParam());
  const TablePage page = ComparePage(MakeCompareTable(p, kYear));
  int checked = 0;
  for (const TableRow& row : page.rows) {
    const std::string& id = row.cell_workings.at(3);
    if (id.empty()) continue;
    const std::optional<Working> w = SpencerWorkingFor(id, p);
    ASSERT_TRUE(w) << id;
    EXPECT_EQ(testing::StepProblems(*w), std::vector<std::string>{}) << id;
    EXPECT_EQ(w->result.text, row.cells[3]) << id;
    EXPECT_EQ(DoubleResultFromSteps(*w), w->result.text) << id;
    ++checked;
  }
  EXPECT_EQ(checked, 8);
}

// The precise sun's cells: Meeus's steps in double precision recompute to the cell the Compare
// page shows, for the year it shows.
TEST_P(CompareWorkingsTest, EachPreciseCellsStepsRecomputeToTheCellThePageShows) {
  const params::ParamSet p = OnDate(GetParam());
  for (const int year : {kYear, 1950, 2050}) {
    const TablePage page = ComparePage(MakeCompareTable(p, year));
    int checked = 0;
    for (const TableRow& row : page.rows) {
      const std::string& id = row.cell_workings.at(4);
      if (id.empty()) continue;
      const std::optional<Working> w = PreciseWorkingFor(id, p, year);
      ASSERT_TRUE(w) << id;
      EXPECT_EQ(testing::StepProblems(*w), std::vector<std::string>{}) << id << " " << year;
      EXPECT_EQ(w->result.text, row.cells[4]) << id << " " << year;
      EXPECT_EQ(DoubleResultFromSteps(*w), w->result.text) << id << " " << year;
      ++checked;
    }
    EXPECT_EQ(checked, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareWorkingsTest, ::testing::ValuesIn(testing::WorkingCases()),
                         [](const auto& info) { return info.param.name; });

// The check is worth something only if a wrong formula text fails it.
TEST(CompareWorkingsCheck, FailsOnAWrongFormulaText) {
  struct Fault {
    const char* id;
    const char* step;
    const char* from;
    const char* to;
  };
  const Fault faults[] = {
      {kCompareNoonAltitudeId, "alpha", "90 -", "89 -"},
      {kCompareNoonAltitudeId, "SS", "sin(phi)", "cos(phi)"},
      {kCompareNoonAzimuthId, "a", "CS - SC", "CS + SC"},
      {kCompareDayVerticalId, "Hs", "- omega_s_r", "+ omega_s_r"},
      {kCompareDayTiltedId, "TiltA", "- fnrad(beta)", "+ fnrad(beta)"},
      {kSpencerDeclinationId, "d", "0.399912", "0.39912"},
      {kSpencerEquationOfTimeId, "E", "229.2", "228.2"},
      {kSpencerNormalIrradianceId, "f", "0.034221", "0.033221"},
      {kPreciseDeclinationId, "L0u", "36000.76983", "36000.86983"},
      {kPreciseDeclinationId, "C", "1.914602", "1.924602"},
      {kPreciseEquationOfTimeId, "Eu", "0.0057183", "0.0157183"},
      {kPreciseEquationOfTimeId, "a0", "cos(eps)", "sin(eps)"},
  };
  params::ParamSet p = testing::Delivered();
  p.Month() = 3;
  p.Day() = 22;
  for (const Fault& f : faults) {
    std::optional<Working> w = LabWorkingFor(f.id, p, ZodSettings{}, "orb.dft", kYear);
    ASSERT_TRUE(w) << f.id;
    ASSERT_EQ(testing::StepProblems(*w), std::vector<std::string>{}) << f.id;
    bool changed = false;
    for (WorkingStep& step : w->steps) {
      const size_t at = step.expression.find(f.from);
      if (step.name != f.step || at == std::string::npos) continue;
      step.expression.replace(at, std::string_view(f.from).size(), f.to);
      changed = true;
    }
    ASSERT_TRUE(changed) << f.id << " " << f.step;
    EXPECT_NE(testing::StepProblems(*w), std::vector<std::string>{}) << f.id << " " << f.step;
  }
}

}  // namespace
}  // namespace orb::zod
