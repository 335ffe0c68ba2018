// What a report shows on the screen, row by row, read back from the screens kept at its waits
// for a key: each row once, without the page stops and without what a continued screenful
// repeats. The batch text of the same report must hold exactly these rows.
#pragma once

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "tests/calc/reports/screen_text.h"

namespace orb::calc::testing {

// How a report's screens are read.
struct ScreenReading {
  // A box that stands beside the rows from row 1 and is put back on every continued
  // screenful: where its top corner "╔" stands in this column, the cells from the column are
  // not new on a continued screenful (0: no such box).
  int side_col = 0;
};

namespace screen_rows_detail {

inline bool IsStop(const std::string& row) {
  for (const char* stop : {"Press Enter to continue", "Press Enter to see more",
                           "Press any key to continue", "Enter any key to continue"}) {
    if (row.find(stop) != std::string::npos) return true;
  }
  return false;
}

// The stops inside a table: the screenful after them continues the table below its head.
inline bool ContinuesTable(const std::string& row) {
  return row.find("Press Enter to see more") != std::string::npos ||
         row.find("Press any key to continue") != std::string::npos ||
         row.find("Enter any key to continue") != std::string::npos;
}

// Cells first..last of a row as UTF-8 without trailing blanks.
inline std::string Span(const platform::TextScreen& s, int row, int first, int last) {
  std::string text = Cells(s, row, first, last - first + 1);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The ground-level report's questions: only their answers, rows 7 and 10 of the last screen,
// are part of the report.
inline bool IsGroundDialogue(const platform::TextScreen& s) {
  return Line(s, 1).find("Daily Clearness Index") != std::string::npos;
}

// Two columns of the hourly E.T. tables: the head's top line stands twice on row 1.
inline bool IsTwoColumnPage(const platform::TextScreen& s) {
  const std::string top = "╒═════════╤════════════════════════╤══╕";
  return Line(s, 1) == top + " " + top;
}

}  // namespace screen_rows_detail

// The report's rows from the screens at its waits, blank rows left out.
inline std::vector<std::string> ReportScreenRows(const std::vector<platform::TextScreen>& waits,
                                                 const ScreenReading& reading) {
  using namespace screen_rows_detail;
  std::vector<std::string> rows;
  const auto add = [&rows](const std::string& row) {
    if (!row.empty()) rows.push_back(row);
  };
  const platform::TextScreen* previous = nullptr;
  bool continued = false;
  for (size_t i = 0; i < waits.size(); ++i) {
    const platform::TextScreen& s = waits[i];
    if (IsGroundDialogue(s)) {
      const bool last = i + 1 == waits.size() || !IsGroundDialogue(waits[i + 1]);
      if (last) {
        add(Line(s, 7));
        add(Line(s, 10));
      }
      previous = &s;
      continue;
    }
    bool next_continues = false;
    std::vector<std::string> right_column;
    const bool two_columns = IsTwoColumnPage(s);
    const bool side_box = reading.side_col > 0 && Cells(s, 1, reading.side_col, 1) == "╔";
    for (int r = 1; r <= platform::kTextRows; ++r) {
      const std::string row = Line(s, r);
      if (IsStop(row)) {
        next_continues = ContinuesTable(row);
        continue;
      }
      if (continued && row == Line(*previous, r)) continue;
      if (two_columns) {
        const std::string left = Span(s, r, 1, 40), right = Span(s, r, 41, 80);
        add(left);
        if (right != left) right_column.push_back(right);
        continue;
      }
      if (continued && side_box &&
          Span(s, r, reading.side_col, 80) == Span(*previous, r, reading.side_col, 80)) {
        add(Span(s, r, 1, reading.side_col - 1));
        continue;
      }
      add(row);
    }
    for (const std::string& row : right_column) add(row);
    previous = &s;
    continued = next_continues;
  }
  return rows;
}

}  // namespace orb::calc::testing
