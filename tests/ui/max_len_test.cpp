#include "ui/max_len.h"

#include <gtest/gtest.h>

#include <array>

namespace orb::ui {
namespace {

TEST(MaxLen, LongestOfTheFirstNItems) {
  const std::array<std::string, 5> arr{"title is longest of all", "ab", "abcd", "abc", "abcdefg"};
  EXPECT_EQ(MaxLen(3, arr), 4);
  EXPECT_EQ(MaxLen(4, arr), 7);
}

}  // namespace
}  // namespace orb::ui
