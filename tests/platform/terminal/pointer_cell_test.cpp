#include "platform/terminal/pointer_cell.h"

#include <gtest/gtest.h>

#include "platform/terminal/mouse_setting.h"

namespace orb::platform::terminal {
namespace {

TEST(PcCellAt, CellForCellAndInAScaledFrame) {
  struct Case {
    PictureFrame frame;
    int row, col;  // the terminal's cell, from 0
    std::optional<Click> pc;
  };
  const PictureFrame text = CellForCell(80, 25);
  // A picture 60 cells wide and 25 high, 10 columns in: 4 PC columns to 3 terminal ones.
  const PictureFrame pixels{10, 0, 60, 25};
  // A picture 80 wide in a terminal of 21 rows, 2 rows down.
  const PictureFrame short_rows{0, 2, 80, 20};
  const Case cases[] = {
      {text, 0, 0, Click{1, 1}},         {text, 0, 8, Click{1, 9}},
      {text, 24, 79, Click{25, 80}},     {text, 25, 0, std::nullopt},
      {text, 0, 80, std::nullopt},       {text, -1, 3, std::nullopt},
      {pixels, 0, 9, std::nullopt},      {pixels, 0, 10, Click{1, 1}},
      {pixels, 0, 16, Click{1, 9}},      {pixels, 24, 69, Click{25, 80}},
      {pixels, 3, 70, std::nullopt},     {short_rows, 1, 5, std::nullopt},
      {short_rows, 2, 5, Click{1, 6}},   {short_rows, 21, 5, Click{25, 6}},
      {short_rows, 20, 5, Click{24, 6}}, {PictureFrame{}, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PcCellAt(c.frame, 80, 25, c.row, c.col), c.pc)
        << "frame at " << c.frame.col << "," << c.frame.row << ", cell " << c.row << "," << c.col;
  }
}

TEST(MouseSetting, OffLeavesTheMouseToTheTerminal) {
  EXPECT_TRUE(MouseWantedFromSetting(nullptr));
  EXPECT_TRUE(MouseWantedFromSetting(""));
  EXPECT_TRUE(MouseWantedFromSetting("on"));
  EXPECT_FALSE(MouseWantedFromSetting("off"));
  EXPECT_FALSE(MouseWantedFromSetting("OFF"));
}

}  // namespace
}  // namespace orb::platform::terminal
