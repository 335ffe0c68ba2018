// Test support: what is wrong with a working page's steps, evaluated from its own inputs and
// earlier steps in the page's notation; empty when every step gives its stated value.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/zod/working_evaluator.h"
#include "zod/working.h"

namespace orb::zod::testing {

inline std::vector<std::string> StepProblems(const Working& k) {
  std::vector<std::string> problems;
  std::map<std::string, Bounded> values;
  for (const WorkingInput& input : k.inputs) {
    if (!FromText(input.value, values[input.name]))
      problems.push_back(input.name + " is no number");
  }
  for (const WorkingStep& step : k.steps) {
    const Evaluation e = Evaluate(step.expression, values);
    Bounded stated;
    if (!FromText(step.value, stated)) problems.push_back(step.name + " is no number");
    if (!e.problem.empty()) {
      problems.push_back(step.name + ": " + e.problem);
    } else if (!Agrees(e.result, stated)) {
      problems.push_back(step.name + " = " + step.expression + " is " +
                         std::to_string(e.result.value) + ", the page says " + step.value);
    }
    values[step.name] = stated;
  }
  return problems;
}

}  // namespace orb::zod::testing
