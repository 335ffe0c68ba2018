#include "platform/terminal/colour_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace orb::platform::terminal {
namespace {

TEST(ChooseColourDepth, TakesTheRichestTheTerminalHolds) {
  struct Case {
    bool has_colours;
    int colours;
    int pairs;
    ColourDepth expected;
  };
  const Case cases[] = {
      {true, 256, 65536, ColourDepth::kSixteen},  // xterm-256color, tmux-256color
      {true, 16, 256, ColourDepth::kSixteen},     // xterm-16color
      {true, 16, 128, ColourDepth::kSixteen},     // just enough pairs
      {true, 16, 127, ColourDepth::kEight},       // one pair short of 16 x 8
      {true, 8, 64, ColourDepth::kEight},         // screen, linux console
      {true, 8, 63, ColourDepth::kMonochrome},   {false, 256, 65536, ColourDepth::kMonochrome},
      {true, 0, 0, ColourDepth::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourDepth(c.has_colours, c.colours, c.pairs), c.expected)
        << c.colours << " colours, " << c.pairs << " pairs";
  }
}

// The PC's colour bits are blue 1, green 2, red 4; the terminal's red 1, green 2, blue 4.
short TerminalColour(int pc_colour) {
  return static_cast<short>(((pc_colour & 1) << 2) | (pc_colour & 2) | ((pc_colour & 4) >> 2));
}

TEST(StyleOf, NamedAttributesAtEachDepth) {
  struct Case {
    uint8_t attribute;
    ColourDepth depth;
    PairColours colours;
    CellStyle style;  // pair, bold, blink, reverse
  };
  const Case cases[] = {
      // Bright white on blue: colour 15 directly, or white in bold.
      {0x1F, ColourDepth::kSixteen, {15, 4}, {31, false, false, false}},
      {0x1F, ColourDepth::kEight, {7, 4}, {15, true, false, false}},
      // Yellow (bright brown) on red.
      {0x4E, ColourDepth::kSixteen, {11, 1}, {78, false, false, false}},
      {0x4E, ColourDepth::kEight, {3, 1}, {38, true, false, false}},
      // Brown on cyan stays dark.
      {0x36, ColourDepth::kEight, {3, 6}, {30, false, false, false}},
      // Black on black is pair 0.
      {0x00, ColourDepth::kSixteen, {0, 0}, {0, false, false, false}},
      {0x00, ColourDepth::kEight, {0, 0}, {0, false, false, false}},
      // Blinking bright red on black; dark grey is bold black on eight colours.
      {0x8C, ColourDepth::kSixteen, {9, 0}, {12, false, true, false}},
      {0x08, ColourDepth::kEight, {0, 0}, {0, true, false, false}},
      // Black on cyan with the blink bit, as COLOR 0, 11 sets it.
      {0xB0, ColourDepth::kSixteen, {0, 6}, {48, false, true, false}},
      // Without colours: light backgrounds in reverse video, bright text bold.
      {0x70, ColourDepth::kMonochrome, {0, 0}, {0, false, false, true}},
      {0x0F, ColourDepth::kMonochrome, {0, 0}, {0, true, false, false}},
      {0x07, ColourDepth::kMonochrome, {0, 0}, {0, false, false, false}},
      {0xF0, ColourDepth::kMonochrome, {0, 0}, {0, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "attribute " << std::hex << int{c.attribute} << " depth "
                                    << static_cast<int>(c.depth));
    const CellStyle style = StyleOf(c.attribute, c.depth);
    EXPECT_EQ(style, c.style);
    EXPECT_EQ(ColoursOfPair(c.depth, style.pair), c.colours);
  }
}

TEST(StyleOf, EveryAttributeGetsItsOwnPairAndTheRightColours) {
  for (ColourDepth depth : {ColourDepth::kSixteen, ColourDepth::kEight}) {
    std::set<int> pairs;
    for (int attribute = 0; attribute < 128; ++attribute) {
      const int fg = attribute & 15;
      const int bg = attribute >> 4;
      const CellStyle style = StyleOf(static_cast<uint8_t>(attribute), depth);
      ASSERT_GE(style.pair, 0);
      ASSERT_LT(style.pair, PairCount(depth));
      const PairColours colours = ColoursOfPair(depth, style.pair);
      const bool sixteen = depth == ColourDepth::kSixteen;
      EXPECT_EQ(colours.fg, TerminalColour(fg) + (sixteen && fg >= 8 ? 8 : 0)) << attribute;
      EXPECT_EQ(colours.bg, TerminalColour(bg)) << attribute;
      EXPECT_EQ(style.bold, !sixteen && fg >= 8) << attribute;
      EXPECT_FALSE(style.blink);
      // The blink bit changes nothing but blink.
      CellStyle blinking = StyleOf(static_cast<uint8_t>(attribute | 0x80), depth);
      EXPECT_TRUE(blinking.blink);
      blinking.blink = false;
      EXPECT_EQ(blinking, style);
      pairs.insert(style.pair);
    }
    // Sixteen colours give each of the 128 combinations a pair; eight share one per bright
    // and dark foreground.
    EXPECT_EQ(pairs.size(), depth == ColourDepth::kSixteen ? 128u : 64u);
  }
}

TEST(PairCount, FitsTheTerminalsThatChooseTheDepth) {
  EXPECT_EQ(PairCount(ColourDepth::kSixteen), 128);
  EXPECT_EQ(PairCount(ColourDepth::kEight), 64);
  EXPECT_EQ(PairCount(ColourDepth::kMonochrome), 1);
  EXPECT_EQ(ColoursOfPair(ColourDepth::kSixteen, 128), PairColours{});  // out of range
}

}  // namespace
}  // namespace orb::platform::terminal
