/*
 * Measures a topic's text and checks it against the viewer's limits. ConvertTopicText converts
 * first, then measures and checks the converted bytes. Its problems do not stop it, so the caller
 * must look at the list before using the result.
 */
#include "tools/manual/topic_text.h"

#include <algorithm>

#include "tools/manual/utf8_to_cp437.h"

namespace orb::tools {
namespace {

// Each line's length as the page viewer lays it out, tabs run to their stops.
template <typename Visit>
void ForEachLine(std::string_view cp437, Visit visit) {
  int line = 1, length = 0;
  for (const char c : cp437) {
    if (c == '\n') {
      visit(line++, length);
      length = 0;
    } else {
      // A tab moves on to the next multiple of 4, by a whole stop when already on one: both 4 and
      // 5 become 8.
      length = c == '\t' ? (length / kTextTabWidth + 1) * kTextTabWidth : length + 1;
    }
  }
  // What follows the last line feed is visited as a line too, even when it is empty.
  visit(line, length);
}

}  // namespace

TopicText MeasureTopicText(std::string cp437) {
  TopicText text;
  int longest = 0;
  ForEachLine(cp437, [&](int, int length) { longest = std::max(longest, length); });
  text.width = static_cast<int16_t>(std::min(longest + 1, 0x7FFF));
  const auto feeds = std::count(cp437.begin(), cp437.end(), '\n');
  text.line_count = static_cast<uint16_t>(std::clamp<std::ptrdiff_t>(feeds, 1, 0xFFFF));
  // Moved last, since the measurements above still read it.
  text.cp437 = std::move(cp437);
  return text;
}

TopicText ConvertTopicText(std::string_view utf8, std::string_view file, ManualProblems& problems) {
  TopicText text = MeasureTopicText(ManualUtf8ToCp437(utf8, file, 1, problems));
  const std::string& bytes = text.cp437;
  if (bytes.empty() || bytes.front() != '\n')
    problems.add(file, 1, "a text starts with a line feed (an empty first line)");
  if (bytes.empty() || bytes.back() != '\n')
    problems.add(file, static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1,
                 "a text ends with a line feed");
  if (bytes.size() > kMaxTextBytes)
    problems.add(file, 1,
                 std::to_string(bytes.size()) + " bytes; a text holds at most " +
                     std::to_string(kMaxTextBytes));
  ForEachLine(bytes, [&](int line, int length) {
    if (length > kMaxTextLine)
      problems.add(file, line,
                   "a line of " + std::to_string(length) + " characters; the page shows " +
                       std::to_string(kMaxTextLine));
  });
  return text;
}

}  // namespace orb::tools
