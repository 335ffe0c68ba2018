// Reading report screens back: rows without their trailing blanks, and stretches of cells.
#pragma once

#include <string>

#include "platform/text_screen.h"
#include "tests/support/test_machine.h"

namespace orb::calc::testing {

// Row r as UTF-8, without the blanks at its end.
inline std::string Line(const platform::TextScreen& s, int r) {
  std::string text = s.RowText(r);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
inline std::string Line(const orb::testing::TestMachine& t, int r) {
  return Line(t.machine.screen, r);
}

using orb::testing::Cells;

// text preceded by blanks so that it starts in column col.
inline std::string At(int col, const std::string& text) {
  return std::string(static_cast<size_t>(col - 1), ' ') + text;
}

}  // namespace orb::calc::testing
