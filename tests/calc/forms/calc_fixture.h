// A calculator on a headless machine, on a copy of the delivered parameter file, and ways to
// read its screen back.
#pragma once

#include <string>

#include "calc/calculator.h"
#include "params/param_file.h"
#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::calc::forms_testing {

namespace keys = platform::keys;
using orb::testing::ReadFile;

using orb::testing::Cells;
inline std::string Cells(const orb::testing::TestMachine& t, int row, int col, int n) {
  return t.Cells(row, col, n);
}

// Row r as UTF-8 without its trailing blanks.
inline std::string Line(const orb::testing::TestMachine& t, int r) {
  std::string text = t.Row(r);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Line k of "orb.dft", from 1, without its CR LF.
inline std::string FileLine(const std::string& text, int k) {
  size_t start = 0;
  for (int i = 1; i < k; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

struct CalcFixture {
  CalcFixture() : calc(t.machine) {
    calc.param_path = dir.File("orb.dft");
    orb::testing::WriteFile(calc.param_path, ReadFile(ORB_DELIVERED_DFT));
    ui::ScreenSetup(t.machine, calc.ui.display);
    params::ParamLoad(calc.param_path, calc.params, calc.working);
  }
  // Marks an item by its digit or letter and chooses it.
  void Choose(const std::string& key) { t.keys.Type({key, keys::kEnter}); }
  // In a form: Enter on the item with this digit, then the text and Enter.
  void Edit(const std::string& item, const std::string& text) {
    Choose(item);
    t.keys.TypeText(text);
  }

  orb::testing::TempDir dir;
  orb::testing::TestMachine t;
  Calculator calc;
};

}  // namespace orb::calc::forms_testing
