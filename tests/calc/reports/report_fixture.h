// A calculator on a headless machine with the delivered parameters, whose waits for a key are
// kept as screens: the base of the report tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"
#include "params/param_set.h"
#include "tests/calc/reports/page_recorder.h"
#include "tests/support/test_machine.h"

namespace orb::calc::testing {

struct ReportTest : ::testing::Test {
  ReportTest() : recorder(t.machine), calc(t.machine) {
    ui::ScreenSetup(t.machine, calc.ui.display);
    params::ParamDefaults(calc.params);
    Refresh();
    calc.ui.SlotColor(3, 0);  // as the Run menu leaves them
  }
  // The working copies after a change of the parameters, as the parameter forms make them.
  void Refresh() { params::MakeWorkingCopies(calc.params, calc.working); }

  const platform::TextScreen& Wait(size_t i) const { return recorder.waits().at(i); }
  size_t Waits() const { return recorder.waits().size(); }
  // The rows first..last of a kept screen, trailing blanks dropped.
  std::vector<std::string> Rows(size_t wait, int first, int last) const {
    std::vector<std::string> rows;
    for (int r = first; r <= last; ++r) rows.push_back(Line(Wait(wait), r));
    return rows;
  }

  orb::testing::TestMachine t;
  PageRecorder recorder;
  Calculator calc;
};

}  // namespace orb::calc::testing
