// One topic's text as the viewer shows it: code page 437, a line feed at each end, lines that
// fit the page window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/manual/manual_problems.h"

namespace orb::tools {

inline constexpr int kMaxTextLine = 60;         // characters, a tab reaching its next stop
inline constexpr int kTextTabWidth = 4;         // the page viewer's tab stops
inline constexpr size_t kMaxTextBytes = 65519;  // the viewer allocates a text in one piece

struct TopicText {
  std::string cp437;
  int16_t width = 1;        // longest line + 1
  uint16_t line_count = 1;  // line feeds; an empty text is one empty line
};

// The line feeds and the longest line of a text already in code page 437.
TopicText MeasureTopicText(std::string cp437);

// Converts and checks a topic's UTF-8 source; every fault goes to problems.
TopicText ConvertTopicText(std::string_view utf8, std::string_view file, ManualProblems& problems);

}  // namespace orb::tools
