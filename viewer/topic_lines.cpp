/*
 * Cuts a topic's text into display lines in one pass, expanding tabs and dropping characters
 * beyond the line buffer's capacity.
 */
#include "viewer/topic_lines.h"

#include <algorithm>

namespace orb::viewer {

TopicLines split_lines(std::string_view text, int tab_width) {
  text = text.substr(0, text.find('\0'));
  // A width of 0 would divide by zero below.
  tab_width = std::max(tab_width, 1);
  TopicLines result;
  std::string line;
  auto end_line = [&] {
    result.longest = std::max(result.longest, static_cast<int>(line.size()));
    result.lines.push_back(std::move(line));
    line.clear();
  };
  for (const char c : text) {
    if (c == '\n') {
      end_line();
    } else if (c == '\t') {
      // With width 4, a tab after five characters fills to 8.
      const size_t stop = (line.size() / tab_width + 1) * tab_width;
      line.resize(std::min<size_t>(stop, kLineCapacity), ' ');
    } else if (line.size() < kLineCapacity) {
      line += c;
    }
  }
  end_line();
  return result;
}

}  // namespace orb::viewer
