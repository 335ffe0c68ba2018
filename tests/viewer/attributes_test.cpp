/*
 * Checks how resolve_attr reduces a 16-bit attribute request to one byte, on a monochrome fixture
 * and on the default one, from tables of given and expected values.
 */
#include "viewer/attributes.h"

#include <gtest/gtest.h>

#include "tests/viewer/screen_fixture.h"

namespace orb::viewer {
namespace {

struct Case {
  uint16_t given;
  uint8_t resolved;
};

TEST(ResolveAttr, MonochromeTakesFullGreyForAnyColourAndKeepsIntensityAndBlink) {
  testing::ScreenFixture f(orb::testing::TestMachine::Mono());
  f.s.cur_attr = 0x70;
  // 0x9E gives 0xFF: blink 0x80 and intensity 0x08 stay, while background 1 and foreground 6 both
  // become 7.
  const Case cases[] = {
      {0x1E, 0x7F},   {0x17, 0x77}, {0x0F, 0x0F}, {0x07, 0x07}, {0x01, 0x07},
      {0x70, 0x70},   {0x10, 0x70}, {0x8C, 0x8F}, {0x9E, 0xFF}, {0x08, 0x08},
      {0x101E, 0x7F}, {0x00, 0x70},  // 0: the attribute of the last text
  };
  for (const Case& c : cases) EXPECT_EQ(resolve_attr(f.s, c.given), c.resolved) << c.given;
}

TEST(ResolveAttr, ColourGivesAForegroundTheWindowsBackground) {
  testing::ScreenFixture f;
  f.s.windows.back().attr = 0x17;
  f.s.cur_attr = 0x4E;
  // Bit 0x1000 keeps the background black: 0x07 gives 0x17, 0x1007 gives 0x07. A zero low byte
  // still takes cur_attr.
  const Case cases[] = {
      {0x07, 0x17},   {0x0F, 0x1F},          {0x8E, 0x9E},   {0x1007, 0x07},
      {0x100F, 0x0F}, {0x1E, 0x1E},          {0x70, 0x70},   {0x71, 0x71},
      {0xF0, 0xF0},   {0x0400 | 0x0F, 0x1F}, {0x0000, 0x4E}, {0x1000, 0x4E},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve_attr(f.s, c.given), c.resolved) << c.given;
}

}  // namespace
}  // namespace orb::viewer
