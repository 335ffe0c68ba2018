// Every working page's steps recompute to their stated values from the page's own inputs and
// earlier steps, and its last step gives the result as the screen shows it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zod/working_cases.h"
#include "tests/zod/working_check.h"
#include "zod/report_b_working.h"

namespace orb::zod {
namespace {

class WorkingStepsTest : public ::testing::TestWithParam<testing::WorkingCase> {};

TEST_P(WorkingStepsTest, EveryQuantitysStepsRecomputeToItsResult) {
  const testing::WorkingCase& c = GetParam();
  for (const WorkingQuantity& q : ReportBQuantities()) {
    const std::optional<Working> w = WorkingFor(q.id, c.params, c.month, c.day);
    ASSERT_TRUE(w) << q.id;
    EXPECT_EQ(testing::WorkingProblems(*w), std::vector<std::string>{}) << q.id;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkingStepsTest, ::testing::ValuesIn(testing::WorkingCases()),
                         [](const auto& info) { return info.param.name; });

// The check is worth something only if a wrong formula text fails it: a constant changed in a
// step or in an input, an operation or a divisor changed.
struct Fault {
  const char* id;
  const char* name;  // the step or input changed
  const char* from;
  const char* to;
};

constexpr Fault kFaults[] = {
    {"declination", "Sd", "23.45", "23.44"},
    {"declination", "A", "284", "285"},
    {"normal-irradiance", "Gsc", "1353", "1367"},
    {"equation-of-time", "B", "364", "365"},
    {"time-offset", "Offset", "4 (", "4.1 ("},
    {"sunset-hour-angle", "c", "- tan", "tan"},
    {"solar-noon", "Noon", "12 +", "12.1 +"},
    {"sunrise", "t", "/ 15", "/ 14"},
    {"day-length", "N", "2 omega_s", "2.01 omega_s"},
    {"daily-horizontal", "K", "86400", "84600"},
    {"daily-par", "f", "1.7549", "2.0699"},
    {"average-daily", "Ha", "Hm / days", "Hm / (days + 1)"},
};

TEST(WorkingStepsCheck, FailsOnAWrongFormulaText) {
  const params::ParamSet p = testing::Delivered();
  for (const Fault& f : kFaults) {
    std::optional<Working> w = WorkingFor(f.id, p, 6, 21);
    ASSERT_TRUE(w) << f.id;
    ASSERT_EQ(testing::WorkingProblems(*w), std::vector<std::string>{}) << f.id;
    bool changed = false;
    const auto change = [&](std::string& text) {
      const size_t at = text.find(f.from);
      if (at == std::string::npos) return;
      text.replace(at, std::string_view(f.from).size(), f.to);
      changed = true;
    };
    for (WorkingStep& step : w->steps) {
      if (step.name == f.name) change(step.expression);
    }
    for (WorkingInput& input : w->inputs) {
      if (input.name == f.name) change(input.value);
    }
    ASSERT_TRUE(changed) << f.id << " " << f.name;
    EXPECT_NE(testing::WorkingProblems(*w), std::vector<std::string>{}) << f.id << " " << f.name;
  }
}

TEST(WorkingStepsCheck, NamesNoValueTheStepsDoNotHave) {
  std::optional<Working> w = WorkingFor("declination", testing::Delivered(), 6, 21);
  ASSERT_TRUE(w);
  w->steps.back().expression = "23.45 sin(B)";
  EXPECT_EQ(testing::WorkingProblems(*w),
            std::vector<std::string>{"Sd: no value named B at 11 of \"23.45 sin(B)\""});
}

}  // namespace
}  // namespace orb::zod
