/*
 * Checks what screen_init derives from the BIOS data and the MMMODE text: attribute rules, page
 * segment, bottom window, pause length and kept cursor shape. The fixture's constructor makes the
 * first call, so BIOS values have to be set before the fixture is built. Two tests then call
 * screen_init again on the same layer to show that it starts over from the machine's present
 * state.
 */
#include "viewer/screen_init.h"

#include <gtest/gtest.h>

#include "tests/viewer/screen_fixture.h"

namespace orb::viewer {
namespace {

using platform::Bios;
namespace equipment = platform::equipment;

// Attribute rules and page are separate results: "b" on a colour adapter gives mono rules but
// leaves the colour page, while "m" switches both. Only the first letter counts, in either case,
// and no value takes the monochrome adapter off its own rules or page.
TEST(ScreenInit, AdapterAndMmmodeChooseTheAttributeRulesAndThePage) {
  struct Case {
    const char* name;
    uint8_t equipment;
    uint8_t video_mode;
    const char* mmmode;
    bool mono;
    uint16_t page;
  };
  const Case cases[] = {
      {"colour", equipment::kVideoColour80, 3, nullptr, false, kColourPage},
      {"monochrome adapter", equipment::kVideoMono80, 7, nullptr, true, kMonoPage},
      {"colour adapter in mode 2", equipment::kVideoColour80, 2, nullptr, true, kColourPage},
      {"colour 40 columns", equipment::kVideoColour40, 3, nullptr, false, kColourPage},
      {"MMMODE=m on colour", equipment::kVideoColour80, 3, "m", true, kMonoPage},
      {"MMMODE=M on colour", equipment::kVideoColour80, 3, "Mono", true, kMonoPage},
      {"MMMODE=b on colour", equipment::kVideoColour80, 3, "b", true, kColourPage},
      {"MMMODE=B on colour", equipment::kVideoColour80, 3, "BW", true, kColourPage},
      {"MMMODE=x changes nothing", equipment::kVideoColour80, 3, "x", false, kColourPage},
      {"MMMODE empty", equipment::kVideoColour80, 3, "", false, kColourPage},
      {"MMMODE=c on the monochrome adapter", equipment::kVideoMono80, 7, "c", true, kMonoPage},
      {"MMMODE=b on the monochrome adapter", equipment::kVideoMono80, 7, "b", true, kMonoPage},
  };
  for (const Case& c : cases) {
    Bios bios{c.equipment};
    bios.video_mode = c.video_mode;
    testing::ScreenFixture f(bios, c.mmmode);
    EXPECT_EQ(f.s.mono, c.mono) << c.name;
    EXPECT_EQ(f.s.page_seg, c.page) << c.name;
  }
}

TEST(ScreenInit, TheScreenIsTheBottomWindow) {
  Bios bios;
  bios.screen_columns = 40;
  testing::ScreenFixture f(bios);
  ASSERT_EQ(f.s.windows.size(), 1u);
  const Window& screen = f.s.windows[0];
  EXPECT_EQ(f.s.cols, 40);  // from the BIOS
  EXPECT_EQ(screen.width, 40);
  EXPECT_EQ(screen.height, 25);
  EXPECT_EQ(screen.x, 0);
  EXPECT_EQ(screen.y, 0);
  EXPECT_EQ(screen.attr, 7);
  EXPECT_EQ(screen.fill, ' ');
  // Stays 80 although the BIOS reports 40 columns and the width follows that.
  EXPECT_EQ(screen.right_limit, 80);
  // Again: the stack starts afresh.
  screen_init(f.s, nullptr);
  EXPECT_EQ(f.s.windows.size(), 1u);
}

// A timer tick is about 54,925 microseconds; four make 219,700, and a fortieth of that, cut to a
// whole number, is 5492.
TEST(ScreenInit, ThePauseIsAFortiethOfFourTicksAndTheCursorShapeIsKept) {
  testing::ScreenFixture f;
  EXPECT_EQ(f.s.delay_unit, std::chrono::microseconds(5492));
  // The machine starts with a hidden cursor; the shape's lines are kept, to be shown.
  EXPECT_EQ(f.s.saved_shape, 0x0607);
  f.t.machine.screen.SetCursorShape(0x000D);
  screen_init(f.s, nullptr);
  EXPECT_EQ(f.s.saved_shape, 0x000D);
}

}  // namespace
}  // namespace orb::viewer
