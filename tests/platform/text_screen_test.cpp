/*
 * Checks the text screen model on its own, with no machine or terminal behind it. A test builds a
 * fresh screen, moves the cursor, writes, and then reads back cells, rows or the cursor. Rows and
 * columns count from 1, so the corners are 1,1 and 25,80. Cells hold code page 437 bytes, while a
 * row's text comes out as UTF-8.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace orb::platform {
namespace {

TEST(TextScreen, PrintWritesCharactersAndAttributesAtTheCursor) {
  TextScreen screen;
  screen.SetColor(14, 1);
  screen.Locate(3, 78);
  screen.Print(Cp437("ab█"));
  EXPECT_EQ(screen.at(3, 78).ch, 'a');
  // Background 1 in the high half and foreground 14 (0xE) in the low half make 0x1E.
  EXPECT_EQ(screen.at(3, 78).attr, 0x1E);
  EXPECT_EQ(screen.at(3, 80).ch, 0xDB);
  // The cursor waits on column 81 until the next character needs the room.
  screen.Print("c");
  EXPECT_EQ(screen.at(4, 1).ch, 'c');
  EXPECT_EQ(screen.row(), 4);
  EXPECT_EQ(screen.col(), 2);
}

TEST(TextScreen, AttributesFollowThePcColourByte) {
  EXPECT_EQ(MakeAttribute(7, 0), 0x07);
  EXPECT_EQ(MakeAttribute(0, 11), 0x30);  // light cyan behind text is cyan
  EXPECT_EQ(MakeAttribute(0, 3), 0x30);
  // 31 is 16 + 15: the 16 turns into the blink bit 0x80 and the 15 stays as the foreground.
  EXPECT_EQ(MakeAttribute(31, 0), 0x8F);  // blinking bright white
  // Background 12 keeps its low three bits, 4. The mask leaves the blink bit out of the
  // comparison.
  EXPECT_EQ(MakeAttribute(15, 12) & 0x7F, 0x4F);
}

TEST(TextScreen, ClearFillsWithTheBackgroundAndScrollsAtTheBottom) {
  TextScreen screen;
  screen.SetColor(15, 4);
  screen.Clear();
  EXPECT_EQ(screen.at(25, 80).attr, 0x4F);
  screen.Locate(1, 1);
  screen.Print("top");
  screen.Locate(25, 1);
  screen.Print("bottom");
  // On row 25 there is no row below, so the rows move up by one: "bottom" lands on 24, "top" is
  // gone and the cursor stays on 25.
  screen.NewLine();
  EXPECT_EQ(screen.RowText(24).substr(0, 6), "bottom");
  EXPECT_EQ(screen.RowText(1).substr(0, 3), "   ");
  EXPECT_EQ(screen.row(), 25);
}

TEST(TextScreen, RowTextIsUtf8AndChangesBumpTheRevision) {
  TextScreen screen;
  const auto before = screen.revision();
  screen.Locate(2, 1);
  screen.Print(Cp437("▌x▐"));
  EXPECT_GT(screen.revision(), before);
  // The two half blocks take three bytes each in UTF-8, so three columns are seven bytes.
  EXPECT_EQ(screen.RowText(2).substr(0, 7), "▌x▐");
  EXPECT_EQ(screen.RowAttributes(2).size(), 80u);
}

TEST(TextScreen, LocateClampsToTheScreen) {
  TextScreen screen;
  screen.Locate(0, 99);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 80);
}

// Hiding and showing through the shape keeps the scan lines, and SetCursorVisible agrees.
TEST(TextScreen, CursorShapeHidesWithBit0x2000AndKeepsItsLines) {
  TextScreen screen;
  EXPECT_FALSE(screen.cursor_visible());
  EXPECT_EQ(screen.cursor_shape(), 0x2607);
  screen.SetCursorShape(0x000D);
  EXPECT_TRUE(screen.cursor_visible());
  EXPECT_EQ(screen.cursor_shape(), 0x000D);
  screen.SetCursorVisible(false);
  EXPECT_EQ(screen.cursor_shape(), 0x200D);
  // With only the hiding bit set, the cursor goes off whatever the scan lines are.
  screen.SetCursorShape(0x2000);
  EXPECT_FALSE(screen.cursor_visible());
  screen.SetCursorShape(0x0607);
  EXPECT_TRUE(screen.cursor_visible());
  EXPECT_EQ(screen.cursor_shape(), 0x0607);
}

}  // namespace
}  // namespace orb::platform
