// The manual's outline file: its title, then its groups and topics in the order the lists show
// them, nested by two blanks of indent per level.
//
//   title<TAB><manual title>[<TAB>attr=0xNN]
//   group<TAB><title>
//     topic<TAB><stem><TAB><title>[<TAB>frame=0xNN<TAB>text=0xNN]
//
// Lines starting with '#' and empty lines are comments. A topic's text is <stem>.txt beside
// the outline.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/manual/manual_problems.h"

namespace orb::tools {

// Titles as the lists show them: at most 50 characters. The manual's title has the header's
// 60-byte field, its NUL included.
inline constexpr size_t kMaxTopicTitle = 50;
inline constexpr size_t kMaxManualTitle = 59;

struct OutlineEntry {
  int line = 0;  // in the outline file
  int depth = 0;
  bool is_group = false;
  std::string stem;   // topics only
  std::string title;  // code page 437
  uint8_t frame_attr = 0, text_attr = 0;
};

struct ManualOutline {
  std::string title;  // code page 437
  uint8_t title_attr = 0;
  std::vector<OutlineEntry> entries;  // in outline order
};

// Parses the outline; everything wrong goes to problems, named by file and line.
ManualOutline ParseManualOutline(std::string_view text, std::string_view file,
                                 ManualProblems& problems);

}  // namespace orb::tools
