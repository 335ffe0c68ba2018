// What every report page shares: the stops that wait for the reader and the blanking of
// rows.
#pragma once

#include <string>

#include "platform/cp437.h"
#include "ui/notice.h"
#include "ui/ui.h"

namespace orb::calc {

inline constexpr const char* kPressEnter = "Press Enter to continue";
inline constexpr const char* kPressEnterMore = "Press Enter to see more";

// A blinking stop at (row, col): any key continues and the text is wiped.
inline void BlinkingStop(ui::Ui& ui, int row, int col, const std::string& text) {
  ui::Notice(ui, row, col, text, 1);
}

// A plain stop in the colours in force: the text stays until the page is blanked.
inline void PlainStop(ui::Ui& ui, int row, int col, const std::string& text) {
  ui.PrintAt(row, col, text);
  ui.machine.ReadKey();
}

// The UTF-8 character utf8 n times, as screen bytes ("═" x 37).
inline std::string Repeated(const char* utf8, int n) {
  const std::string one = platform::Cp437(utf8);
  std::string line;
  for (int i = 0; i < n; ++i) line += one;
  return line;
}

// width blanks from (row, col) in the colours in force.
inline void BlankCells(ui::Ui& ui, int row, int col, int width) {
  ui.PrintAt(row, col, std::string(static_cast<size_t>(width), ' '));
}

}  // namespace orb::calc
