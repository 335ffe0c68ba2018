// A topic's text cut into the page viewer's lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb::viewer {

// The viewer's line buffer: a longer line shows its first 250 characters.
inline constexpr int kLineCapacity = 250;
inline constexpr int kTabWidth = 4;

struct TopicLines {
  std::vector<std::string> lines;  // line n is lines[n - 1]; never empty
  int longest = 0;                 // characters of the longest line
};

// Lines end at line feeds, so n line feeds give n + 1 lines; the text ends at its first NUL.
// A tab is blanks up to the next multiple of tab_width (a whole tab_width at a multiple).
TopicLines split_lines(std::string_view text, int tab_width = kTabWidth);

}  // namespace orb::viewer
