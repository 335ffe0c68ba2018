// Test support: what is wrong with a working page, one line each, empty when nothing is: each
// step evaluated in the page's own notation (tests/zod/working_evaluator.h) from the page's
// inputs and the stated values of the steps before it, and the result made from its steps as
// the screen shows it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/format_template.h"
#include "tests/zod/working_evaluator.h"
#include "zod/working.h"

namespace orb::zod::testing {

// The problems of the steps alone, for a page whose result text is written whole, without a
// field (the clear day's); values gets every input's and step's stated value.
inline std::vector<std::string> StepProblems(const Working& w,
                                             std::map<std::string, Bounded>& values) {
  std::vector<std::string> problems;
  const auto take = [&](const std::string& name, const std::string& text) {
    Bounded b;
    if (!FromText(text, b)) problems.push_back(name + ": \"" + text + "\" is no number");
    if (values.contains(name)) problems.push_back(name + " is named twice");
    values[name] = b;
  };
  for (const WorkingInput& input : w.inputs) take(input.name, input.value);
  for (const WorkingStep& step : w.steps) {
    const Evaluation e = Evaluate(step.expression, values);
    Bounded stated;
    FromText(step.value, stated);
    if (!e.problem.empty()) {
      problems.push_back(step.name + ": " + e.problem);
    } else if (!Agrees(e.result, stated)) {
      problems.push_back(step.name + " = " + step.expression + " is " +
                         std::to_string(e.result.value) + " (within " +
                         std::to_string(e.result.error) + "), the page says " + step.value);
    }
    take(step.name, step.value);
  }
  return problems;
}

inline std::vector<std::string> StepProblems(const Working& w) {
  std::map<std::string, Bounded> values;
  return StepProblems(w, values);
}

// The problems of the steps and of the result: the result is made from the stated values of its
// steps, the last step among them, in its field (or picks its label by the first of them).
inline std::vector<std::string> WorkingProblems(const Working& w) {
  std::map<std::string, Bounded> values;
  std::vector<std::string> problems = StepProblems(w, values);
  const WorkingResult& r = w.result;
  if (w.steps.empty() || r.steps.empty() || r.steps.back() != w.steps.back().name) {
    problems.push_back("the result is not made from the last step");
    return problems;
  }
  const auto stated = [&](const std::string& step) {
    return static_cast<float>(values.at(step).value);
  };
  std::string shown;
  if (!r.labels.empty()) {
    const size_t pick = static_cast<size_t>(stated(r.steps.front()));
    shown = pick < r.labels.size() ? runtime::Using(r.field, {r.labels[pick]}) : "?";
  } else {
    std::vector<runtime::UsingArg> args;
    for (const std::string& step : r.steps) args.emplace_back(stated(step));
    shown = runtime::UsingArgs(r.field, args);
  }
  if (shown != r.text) {
    problems.push_back("the steps give \"" + shown + "\", the result says \"" + r.text + "\"");
  }
  return problems;
}

}  // namespace orb::zod::testing
