/*
 * Checks how split_lines turns a topic's text into display lines: where lines end, how tabs become
 * blanks, and what is dropped from a line that is too long. The longest length it reports is
 * measured on the finished lines, after tab expansion and cutting.
 */
#include "viewer/topic_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orb::viewer {
namespace {

TEST(SplitLines, LineFeedsEndLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    int longest;
  };
  // Each line feed adds a line, even an empty last one, so there is always at least one line.
  const Case cases[] = {
      {"abc", {"abc"}, 3},
      {"abc\n", {"abc", ""}, 3},
      {"\n", {"", ""}, 0},
      {"", {""}, 0},
      {"\nfirst\nsecond line\n", {"", "first", "second line", ""}, 11},
      {"a\n\nb", {"a", "", "b"}, 1},
      {std::string("ab\0cd\n", 6), {"ab"}, 2},  // the text ends at a NUL
  };
  for (const Case& c : cases) {
    const TopicLines split = split_lines(c.text);
    EXPECT_EQ(split.lines, c.lines) << c.text;
    EXPECT_EQ(split.longest, c.longest) << c.text;
  }
}

// A tab always adds at least one blank: at width 4, "abc" gets one, while "abcd", already on a
// stop, gets four.
TEST(SplitLines, TabsRunToTheNextStop) {
  struct Case {
    std::string text;
    int tab_width;
    std::string line;
  };
  const Case cases[] = {
      {"\tx", 4, "    x"},         {"a\tx", 4, "a   x"},       {"abc\tx", 4, "abc x"},
      {"abcd\tx", 4, "abcd    x"}, {"a\t\tx", 4, "a       x"}, {"ab\tx", 8, "ab      x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(split_lines(c.text, c.tab_width).lines[0], c.line) << c.text;
}

// The line buffer holds 250 characters; the rest of a longer line is not shown, and the lines
// after it are.
TEST(SplitLines, ALongLineKeepsItsFirst250Characters) {
  const std::string long_line = std::string(249, 'a') + "bcdefg";
  struct Case {
    std::string text;
    std::string first;
  };
  // In the second case the first tab fills the last two places, 249 and 250, and the second tab
  // and the z are dropped.
  const Case cases[] = {
      {long_line + "\nnext", std::string(249, 'a') + "b"},
      {std::string(248, 'a') + "\t\tz\nnext", std::string(248, 'a') + "  "},
      {std::string(300, '\t') + "\nnext", std::string(250, ' ')},
  };
  for (const Case& c : cases) {
    const TopicLines split = split_lines(c.text);
    ASSERT_EQ(split.lines.size(), 2u);
    EXPECT_EQ(split.lines[0], c.first);
    EXPECT_EQ(split.lines[1], "next");
    EXPECT_EQ(split.longest, kLineCapacity);
  }
}

}  // namespace
}  // namespace orb::viewer
