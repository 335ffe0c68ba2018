// The working of every row of the solar-constant page: its steps recompute from its own values,
// and its numbers are the digits of the row it opens from.
#include "zod/solar_constant_working.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/trimming.h"
#include "tests/zod/working_cases.h"
#include "tests/zod/working_check.h"
#include "zod/solar_constant_screen.h"
#include "zod/working_text.h"

namespace orb::zod {
namespace {

// The value of a named input or step.
double ValueOf(const Working& k, const std::string& name) {
  for (const WorkingInput& input : k.inputs) {
    if (input.name == name) return std::stod(input.value);
  }
  for (const WorkingStep& step : k.steps) {
    if (step.name == name) return std::stod(step.value);
  }
  ADD_FAILURE() << "no " << name;
  return 0;
}

class SolarConstantWorkingTest : public ::testing::TestWithParam<testing::WorkingCase> {};

TEST_P(SolarConstantWorkingTest, EveryRowsStepsRecomputeToItsCells) {
  params::ParamSet p = GetParam().params;
  p.Month() = GetParam().month;
  p.Day() = GetParam().day;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  const TablePage page = SolarConstantPage(w, p.Tilt(), p.SurfAz());
  ASSERT_FALSE(SolarConstantWorking(page.rows.size(), w, p.Tilt(), p.SurfAz()));
  EXPECT_FALSE(SolarConstantWorkingFor("constant-month-13", w, p.Tilt(), p.SurfAz()));
  for (size_t row = 0; row < page.rows.size(); ++row) {
    const std::vector<std::string>& cells = page.rows[row].cells;
    SCOPED_TRACE(cells[0]);
    const std::optional<Working> k = SolarConstantWorking(row, w, p.Tilt(), p.SurfAz());
    ASSERT_TRUE(k);
    EXPECT_EQ(page.rows[row].working, k->id);
    const std::optional<Working> by_id = SolarConstantWorkingFor(k->id, w, p.Tilt(), p.SurfAz());
    ASSERT_TRUE(by_id);
    EXPECT_EQ(by_id->steps.back().value, k->steps.back().value);
    EXPECT_EQ(testing::WorkingProblems(*k), std::vector<std::string>{});
    // The page's title line, title and date, fits the page's width, which cuts what is over.
    const std::string title = WorkingLines(*k).front().text;
    int width = 0;
    for (const char c : title) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(width, kWorkingWidth) << title;
    EXPECT_EQ(k->steps.back().name, "d1353");
    EXPECT_EQ(runtime::Trimmed(k->result.text), cells[4]);
    EXPECT_NEAR(ValueOf(*k, "H"), std::stod(cells[1]), 0.00051);
    EXPECT_NEAR(ValueOf(*k, "H1367"), std::stod(cells[2]), 0.00051);
    EXPECT_NEAR(ValueOf(*k, "H1361"), std::stod(cells[3]), 0.00051);
    EXPECT_NEAR(ValueOf(*k, "d1367"), std::stod(cells[6]), 0.00051);
  }
}

INSTANTIATE_TEST_SUITE_P(Sites, SolarConstantWorkingTest,
                         ::testing::ValuesIn(testing::WorkingCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orb::zod
