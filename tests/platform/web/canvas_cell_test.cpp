/*
 * Checks which text cell lies under a canvas pixel in the text, EGA and monochrome graphics modes,
 * with nullopt for pixels off the screen.
 */
#include "platform/web/canvas_cell.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

TEST(CellAtCanvasPixel, CellsOfTheScreenOnShow) {
  struct Case {
    int mode;
    int x, y;
    std::optional<Click> cell;
  };
  // Text mode has cells of 8 by 14 pixels: x 71 / 8 is 8, so column 9, and y 13 / 14 is 0, so row
  // 1. One pixel further each way gives column 10 and row 2.
  const Case cases[] = {
      {graphics_mode::kText, 0, 0, Click{1, 1}},
      {graphics_mode::kText, 71, 13, Click{1, 9}},  // "Run" on the bar
      {graphics_mode::kText, 72, 14, Click{2, 10}},
      {graphics_mode::kText, 639, 349, Click{25, 80}},
      {graphics_mode::kText, 640, 10, std::nullopt},
      {graphics_mode::kText, 10, 350, std::nullopt},
      {graphics_mode::kText, -1, 10, std::nullopt},
      {graphics_mode::kEga640, 639, 349, Click{25, 80}},
      {graphics_mode::kMono720, 80, 13, Click{1, 9}},  // 9 pixels a column
      {graphics_mode::kMono720, 719, 347, Click{25, 80}},
      {graphics_mode::kMono720, 720, 0, std::nullopt},
      {graphics_mode::kMono720, 0, 348, std::nullopt},
  };
  for (const Case& c : cases) {
    // A new machine for each case keeps one mode from carrying over into the next.
    testing::TestMachine t;
    t.machine.SetScreenMode(c.mode);
    EXPECT_EQ(CellAtCanvasPixel(t.machine, c.x, c.y), c.cell)
        << "mode " << c.mode << " at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace orb::platform
