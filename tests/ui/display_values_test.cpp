#include "ui/display_values.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace orb::ui {
namespace {

TEST(ScreenSetup, VideoBitsChooseTheColumnOfValues) {
  struct Case {
    uint8_t equipment;
    bool mono;
  };
  for (const Case c : {Case{0x30, true}, Case{0x20, false}, Case{0x10, false}, Case{0x00, false},
                       Case{0x3D, true}, Case{0x2F, false}}) {
    orb::testing::TestMachine t(platform::Bios{c.equipment});
    DisplayValues d;
    ScreenSetup(t.machine, d);
    EXPECT_EQ(IsMono(t.machine), c.mono) << int(c.equipment);
    // The graphs' values describe the screen they get: the monochrome adapter's own graphics
    // there, else the EGA's; its width; the lines they lay out on, all of the monochrome
    // screen's and 340 of the EGA's 350; and one pixel's height over its width on the 4:3
    // monitor, 3 / lines over 4 / pixels (1.371 for the EGA, which the graphs take as 1.36),
    // whose inverse draws circles round there.
    EXPECT_EQ(d.GraphMode == platform::graphics_mode::kMono720, c.mono) << int(c.equipment);
    t.machine.SetScreenMode(d.GraphMode);
    const platform::GraphicsScreen& screen = t.machine.graphics;
    EXPECT_EQ(t.machine.screen_mode(), d.GraphMode);
    EXPECT_EQ(d.ScreenW, screen.width());
    EXPECT_EQ(d.ScreenH, c.mono ? screen.height() : 340);
    EXPECT_NEAR(d.PixelAspect, (3.0f / screen.height()) / (4.0f / screen.width()), 0.015f);
    EXPECT_FLOAT_EQ(d.PixelAspect * screen.DefaultAspect(), 1.0f);
    EXPECT_EQ(d.Colr[0], 0);
    for (int k = 1; k < 8; ++k) EXPECT_EQ(d.Colr[k], c.mono ? 15 : 8 + k) << k;
  }
}

TEST(ScreenSetup, LeavesAClearedTextScreen) {
  orb::testing::TestMachine t;
  t.machine.screen.Locate(5, 5);
  t.machine.screen.Print("junk");
  DisplayValues d;
  ScreenSetup(t.machine, d);
  EXPECT_EQ(t.Row(5), std::string(80, ' '));
  EXPECT_EQ(t.machine.screen.row(), 1);
}

}  // namespace
}  // namespace orb::ui
