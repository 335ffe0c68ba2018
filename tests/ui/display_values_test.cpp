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
    EXPECT_EQ(d.GraphMode, c.mono ? 3 : 9);
    EXPECT_EQ(d.ScreenW, c.mono ? 720 : 640);
    EXPECT_EQ(d.ScreenH, c.mono ? 348 : 340);
    EXPECT_FLOAT_EQ(d.PixelAspect, c.mono ? 1.55f : 1.36f);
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
