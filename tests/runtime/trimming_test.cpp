#include "runtime/trimming.h"

#include <gtest/gtest.h>

namespace orb::runtime {
namespace {

TEST(Trimming, BlanksOffTheEndsOnly) {
  struct Case {
    const char* text;
    const char* right;
    const char* both;
  };
  for (const Case& c : {Case{"", "", ""}, Case{"   ", "", ""}, Case{"12.5", "12.5", "12.5"},
                        Case{"  1 2  ", "  1 2", "1 2"}, Case{"\t7 ", "\t7", "\t7"}}) {
    EXPECT_EQ(RightTrimmed(c.text), c.right) << '"' << c.text << '"';
    EXPECT_EQ(Trimmed(c.text), c.both) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace orb::runtime
