#include "platform/web/screen_picture.h"

#include <gtest/gtest.h>

#include "platform/cp437_font.h"
#include "platform/graphics_palette.h"
#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

Rgb At(const ScreenPicture& p, int x, int y) {
  const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
  return Rgb{px[0], px[1], px[2]};
}

// The pixel of a character cell (row, col from 1) at line and column of its 8 x 14 glyph.
Rgb CellPixel(const ScreenPicture& p, int row, int col, int line, int x) {
  return At(p, (col - 1) * 8 + x, (row - 1) * 14 + line);
}

// A line of the glyph with ink and one without, and the column of ink in the first.
struct GlyphProbe {
  int ink_line = -1, ink_x = -1, blank_line = -1;
};
GlyphProbe Probe(uint8_t ch) {
  GlyphProbe probe;
  const Glyph14& g = kCp437Font8x14[ch];
  for (int line = 0; line < 14; ++line) {
    if (g[line] == 0 && probe.blank_line < 0) probe.blank_line = line;
    for (int x = 0; x < 8 && probe.ink_line < 0; ++x)
      if (g[line] & (0x80 >> x)) probe.ink_line = line, probe.ink_x = x;
  }
  return probe;
}

class ScreenPictureTest : public ::testing::Test {
 protected:
  testing::TestMachine t;
  ScreenPicture picture;
};

TEST_F(ScreenPictureTest, TextCellsInTheirColoursWithTheVgaGlyphs) {
  t.machine.screen.SetColor(14, 1);
  t.machine.screen.Locate(3, 5);
  t.machine.screen.Print("A");
  DrawScreen(t.machine, {}, picture);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 350);
  const GlyphProbe a = Probe('A');
  EXPECT_EQ(CellPixel(picture, 3, 5, a.ink_line, a.ink_x), EgaColour(14));
  EXPECT_EQ(CellPixel(picture, 3, 5, a.blank_line, 0), EgaColour(1));
  EXPECT_EQ(CellPixel(picture, 3, 4, a.ink_line, a.ink_x), EgaColour(0));
}

TEST_F(ScreenPictureTest, BlinkingCharactersAndTheCursorComeAndGo) {
  t.machine.screen.SetColor(14 + 16, 1);  // blinking yellow on blue
  t.machine.screen.Locate(1, 1);
  t.machine.screen.Print("A");
  t.machine.screen.Locate(2, 2);
  t.machine.screen.SetCursorVisible(true);
  const GlyphProbe a = Probe('A');
  // The colour adapter's underline cursor (lines 6-7 of 8) is the cell's lowest lines here,
  // in the cell's foreground (a blank cell's grey).
  DrawScreen(t.machine, {true, true}, picture);
  EXPECT_EQ(CellPixel(picture, 1, 1, a.ink_line, a.ink_x), EgaColour(14));
  EXPECT_EQ(CellPixel(picture, 2, 2, 13, 3), EgaColour(7));
  EXPECT_EQ(CellPixel(picture, 2, 2, 2, 3), EgaColour(0));
  DrawScreen(t.machine, {false, false}, picture);
  EXPECT_EQ(CellPixel(picture, 1, 1, a.ink_line, a.ink_x), EgaColour(1));
  EXPECT_EQ(CellPixel(picture, 2, 2, 13, 3), EgaColour(0));
  EXPECT_TRUE(ScreenBlinks(t.machine));
}

TEST_F(ScreenPictureTest, GraphicsModesAtTheirOwnSize) {
  t.machine.SetScreenMode(graphics_mode::kEga640);
  t.machine.graphics.PSet(10, 20, 4);
  DrawScreen(t.machine, {}, picture);
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 350);
  EXPECT_EQ(At(picture, 10, 20), EgaColour(4));
  EXPECT_EQ(At(picture, 11, 20), EgaColour(0));

  t.machine.SetScreenMode(graphics_mode::kMono720);
  t.machine.graphics.PSet(719, 347, 1);
  DrawScreen(t.machine, {}, picture);
  EXPECT_EQ(picture.width, 720);
  EXPECT_EQ(picture.height, 348);
  EXPECT_EQ(At(picture, 719, 347), PixelColour(graphics_mode::kMono720, 1));
}

TEST_F(ScreenPictureTest, RowsHoldTheTextOnShow) {
  t.machine.screen.Locate(2, 3);
  t.machine.screen.Print("\xC4 Date");
  std::vector<std::string> rows = ScreenRows(t.machine);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[1], t.machine.screen.RowText(2));
  EXPECT_EQ(rows[1].substr(0, 10), "  ─ Date");

  // On the graphics screen: the text cells, and the characters a graph drew from the 8 x 8
  // bitmaps, in the cell under each one's centre.
  t.machine.SetScreenMode(graphics_mode::kEga640);
  t.machine.graphics.Locate(25, 1);
  t.machine.graphics.Print("Press a key");
  t.machine.graphics.NoteDrawnCharacter(8 * 10, 14 * 4, 'N', 15);
  rows = ScreenRows(t.machine);
  EXPECT_EQ(rows[24].substr(0, 12), "Press a key ");
  EXPECT_EQ(rows[4][10], 'N');
  EXPECT_EQ(rows[0], std::string(80, ' '));
}

}  // namespace
}  // namespace orb::platform
