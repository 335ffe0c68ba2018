// A working page as lines of text: what `zod --working NAME` writes and what the screen page
// shows, one list for both so that they cannot tell different stories.
#pragma once

#include <string>
#include <vector>

#include "zod/working.h"

namespace orb::zod {

struct WorkingLine {
  enum class Kind { kTitle, kHeading, kText, kResult };
  Kind kind = Kind::kText;
  std::string text;  // UTF-8, at most kWorkingWidth cells
};

// The widest line of a working page: the screen's 80 columns less a margin of one each side.
inline constexpr int kWorkingWidth = 78;

// The title, the formula, the inputs with their values, units and origins, the steps with
// their values, the result as the screen shows it and where, the source and the note on
// angles. Long texts are wrapped at blanks.
std::vector<WorkingLine> WorkingLines(const Working& w);

// The same lines joined, each ended by a newline.
std::string WorkingText(const Working& w);

}  // namespace orb::zod
