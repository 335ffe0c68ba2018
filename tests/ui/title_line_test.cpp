#include "ui/title_line.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace orb::ui {
namespace {

TEST(TitleLine, CentresWithHalvesRoundedToEven) {
  struct Case {
    int width;
    int length;
    int lead;
  };
  for (const Case c : {Case{48, 41, 4}, Case{46, 41, 2}, Case{10, 4, 3}, Case{10, 3, 4},
                       Case{5, 5, 0}, Case{4, 9, 0}}) {
    const std::string text(c.length, 'x');
    const std::string line = CentredText(text, c.width);
    EXPECT_EQ(static_cast<int>(line.size()), c.width);
    EXPECT_EQ(static_cast<int>(line.find('x')), c.lead) << c.width << "/" << c.length;
  }
}

TEST(TitleLine, DrawsReversedThenLeavesNormalColours) {
  orb::testing::TestMachine t;
  Ui ui(t.machine);
  TitleLine(ui, 10, 5, 20, "Hello");
  EXPECT_EQ(t.Cells(10, 5, 20), "        Hello       ");
  EXPECT_EQ(t.Attr(10, 5), platform::MakeAttribute(0, 11));
  EXPECT_EQ(t.machine.screen.attribute(), platform::MakeAttribute(11, 0));
}

TEST(TitleLine, EmptyTextDrawsLowerHalfBlocksInTheCurrentColours) {
  orb::testing::TestMachine t;
  Ui ui(t.machine);
  t.machine.screen.SetColor(14, 1);
  TitleLine(ui, 3, 1, 4, "");
  EXPECT_EQ(t.Cells(3, 1, 4), "▄▄▄▄");
  EXPECT_EQ(t.Attr(3, 1), platform::MakeAttribute(14, 1));
}

}  // namespace
}  // namespace orb::ui
