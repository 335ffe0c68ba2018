// Every working page's steps recompute to their stated values from the page's own inputs and
// earlier steps, and its last step gives the result as the screen shows it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "runtime/format_template.h"
#include "runtime/trimming.h"
#include "tests/zod/working_cases.h"
#include "tests/zod/working_evaluator.h"
#include "zod/report_b_working.h"

namespace orb::zod {
namespace {

using testing::Bounded;

// What is wrong with a page's steps and result, one line each; empty when nothing is.
std::vector<std::string> Problems(const Working& w) {
  std::vector<std::string> problems;
  std::map<std::string, Bounded> values;
  std::map<std::string, float> floats;
  const auto take = [&](const std::string& name, const std::string& text) {
    Bounded b;
    if (!testing::FromText(text, b)) problems.push_back(name + ": \"" + text + "\" is no number");
    if (values.contains(name)) problems.push_back(name + " is named twice");
    values[name] = b;
    floats[name] = static_cast<float>(b.value);
  };
  for (const WorkingInput& input : w.inputs) take(input.name, input.value);
  for (const WorkingStep& step : w.steps) {
    const testing::Evaluation e = testing::Evaluate(step.expression, values);
    Bounded stated;
    testing::FromText(step.value, stated);
    if (!e.problem.empty()) {
      problems.push_back(step.name + ": " + e.problem);
    } else if (!testing::Agrees(e.result, stated)) {
      problems.push_back(step.name + " = " + step.expression + " is " +
                         std::to_string(e.result.value) + " (within " +
                         std::to_string(e.result.error) + "), the page says " + step.value);
    }
    take(step.name, step.value);
  }

  // The result from the stated values of its steps, the last step among them.
  const WorkingResult& r = w.result;
  if (w.steps.empty() || r.steps.empty() || r.steps.back() != w.steps.back().name) {
    problems.push_back("the result is not made from the last step");
    return problems;
  }
  std::string shown;
  if (!r.labels.empty()) {
    const size_t pick = static_cast<size_t>(floats.at(r.steps.front()));
    shown = pick < r.labels.size() ? runtime::Using(r.field, {r.labels[pick]}) : "?";
  } else {
    std::vector<runtime::UsingArg> args;
    for (const std::string& step : r.steps) args.emplace_back(floats.at(step));
    shown = runtime::UsingArgs(r.field, args);
  }
  if (shown != r.text) {
    problems.push_back("the steps give \"" + shown + "\", the result says \"" + r.text + "\"");
  }
  return problems;
}

class WorkingStepsTest : public ::testing::TestWithParam<testing::WorkingCase> {};

TEST_P(WorkingStepsTest, EveryQuantitysStepsRecomputeToItsResult) {
  const testing::WorkingCase& c = GetParam();
  for (const WorkingQuantity& q : ReportBQuantities()) {
    const std::optional<Working> w = WorkingFor(q.id, c.params, c.month, c.day);
    ASSERT_TRUE(w) << q.id;
    EXPECT_EQ(Problems(*w), std::vector<std::string>{}) << q.id;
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
    ASSERT_EQ(Problems(*w), std::vector<std::string>{}) << f.id;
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
    EXPECT_NE(Problems(*w), std::vector<std::string>{}) << f.id << " " << f.name;
  }
}

TEST(WorkingStepsCheck, NamesNoValueTheStepsDoNotHave) {
  std::optional<Working> w = WorkingFor("declination", testing::Delivered(), 6, 21);
  ASSERT_TRUE(w);
  w->steps.back().expression = "23.45 sin(B)";
  EXPECT_EQ(Problems(*w),
            std::vector<std::string>{"Sd: no value named B at 11 of \"23.45 sin(B)\""});
}

}  // namespace
}  // namespace orb::zod
