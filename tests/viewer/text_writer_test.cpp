/*
 * Checks the text writers from the bottom up: put_text with its control bytes, text_length,
 * placement inside a window, clearing, and raw cell writes. Each case writes through the layer and
 * reads the cells back from the machine's screen. put_text and the read-back helpers count screen
 * columns and rows from 1, put_text_at counts from the window's inner corner, and put_cell and
 * fill_cells count from 0.
 */
#include "viewer/text_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/viewer/screen_fixture.h"
#include "viewer/cursor.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

using namespace std::string_literals;

// What put_text writes from a column: the characters and each one's attribute.
struct Written {
  std::string text;
  std::vector<uint8_t> attrs;
};

// Reads n cells whether or not put_text reached them, so a caller can ask for one more than was
// written and see that it was left alone.
Written WrittenFrom(const testing::ScreenFixture& f, int row, int col, int n) {
  Written w{f.Text(row, col, n), {}};
  for (int c = col; c < col + n; ++c) w.attrs.push_back(f.Attr(row, c));
  return w;
}

// Byte 2 swaps the two three-bit colours and leaves bits 0x80 and 0x08 in place: 0x1E becomes
// 0x69, 0x9E becomes 0xE9. Byte 3 takes the next byte as its argument: octal 104 is 64 + 4,
// turning 0x17 into 0x14, and exactly 64 restores the attribute the call began with. An argument
// below 64 is swallowed without effect, but a 0 there ends the text.
TEST(PutText, ControlBytesChangeTheAttributeAndWriteNothing) {
  struct Case {
    const char* name;
    std::string text;
    uint8_t call_attr;
    std::string shown;  // the cells written, then a cell left as it was ('.')
    std::vector<uint8_t> attrs;
  };
  // Octal escapes, which end after three digits where a hexadecimal one would take the letter.
  const Case cases[] = {
      {"plain", "AB", 0x07, "AB.", {0x07, 0x07, 0x2E}},
      {"1 toggles intensity", "A\001B\001C", 0x07, "ABC.", {0x07, 0x0F, 0x07, 0x2E}},
      {"2 swaps the colours", "A\002B", 0x1E, "AB.", {0x1E, 0x69, 0x2E}},
      {"2 keeps blink and intensity", "\002B", 0x9E, "B.", {0xE9, 0x2E}},
      {"3 with 64 + colour sets the foreground", "\003\104B", 0x17, "B.", {0x14, 0x2E}},
      {"3 with 64 goes back", "\001\002A\003\100B", 0x17, "AB.", {0x79, 0x17, 0x2E}},
      {"3 below 64 does nothing", "\003\040B", 0x17, "B.", {0x17, 0x2E}},
      {"3 then 0 ends", "A\003\0B"s, 0x07, "A.", {0x07, 0x2E}},
      {"3 at the end ends", "A\003", 0x07, "A.", {0x07, 0x2E}},
      {"0 ends", "A\0B"s, 0x07, "A.", {0x07, 0x2E}},
      {"4 is a character", "\004A", 0x07, "♦A.", {0x07, 0x07, 0x2E}},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    for (int col = 1; col <= 80; ++col) f.t.machine.screen.Put(3, col, platform::Cell{'.', 0x2E});
    f.s.cur_attr = c.call_attr;
    put_text(f.s, 11, 3, c.text, 0);
    // Counted from attrs, because shown is UTF-8 and its ♦ takes several bytes for one cell. The
    // count includes the untouched '.', so n - 1 cells were written.
    const int n = static_cast<int>(c.attrs.size());
    const Written w = WrittenFrom(f, 3, 11, n);
    EXPECT_EQ(w.text, c.shown) << c.name;
    EXPECT_EQ(w.attrs, c.attrs) << c.name;
    // The cursor on the cell after the last one written.
    EXPECT_EQ(cursor_col(f.s), 11 + n - 1) << c.name;
    EXPECT_EQ(cursor_row(f.s), 3) << c.name;
    // Control bytes change the attribute for the rest of the call only; the layer's own value
    // survives it.
    EXPECT_EQ(f.s.cur_attr, c.call_attr) << c.name;
  }
}

// The limit is the first screen column not written: from column 5, limit 8 leaves columns 5 to 7,
// "ABC". Control bytes take no column, so the leading 1 does not use up any of that room.
TEST(PutText, TheLimitCutsAndALimitAtOrLeftOfTheStartDoesNot) {
  struct Case {
    int limit;
    std::string row_from_col_5;
  };
  const Case cases[] = {
      {8, "ABC     "}, {6, "A       "}, {5, "ABCDEFGH"}, {2, "ABCDEFGH"}, {0, "ABCDEFGH"},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    put_text(f.s, 5, 1, "\001ABC\001DEFGH", c.limit);
    EXPECT_EQ(f.Text(1, 5, 8), c.row_from_col_5) << c.limit;
  }
}

TEST(PutText, CellsRunOnIntoTheNextRowAndStopAtThePageEnd) {
  testing::ScreenFixture f;
  put_text(f.s, 79, 2, "ABCD", 0);
  EXPECT_EQ(f.Text(2, 79, 2), "AB");
  EXPECT_EQ(f.Text(3, 1, 3), "CD ");
  put_text(f.s, 79, 25, "WXYZ", 0);  // past the last cell: nothing, and no fault
  EXPECT_EQ(f.Text(25, 79, 2), "WX");
  // The text that did not fit has not wrapped round to the top of the page.
  EXPECT_EQ(f.Text(1, 1, 2), "  ");
}

// Right-aligned and centred text needs a length without its control bytes. Here a 4 and the byte
// after it count as nothing, although put_text writes a 4 as a character. A 0 ends the count even
// as the byte after a 3 or 4.
TEST(TextLength, CountsTheCellsATextTakes) {
  struct Case {
    std::string text;
    int length;
  };
  const Case cases[] = {
      {"", 0},         {"Topics", 6},        {"\001P\001=print", 7},
      {"\002A", 1},    {"\003\104AB", 2},    {"\003\005AB", 2},  // the byte after 3 never counts
      {"\x04xAB", 2},  {"A\x03\0BC"s, 1},    {"A\x04\0BC"s, 1},
      {"A\0BC"s, 1},   {"\x18\x19 PgUp", 7},  // arrows are characters
      {"\xB0\xFA", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(text_length(c.text), c.length) << c.text;
}

// Window column 1 is screen column 12 and window row 2 is screen row 7. The high byte of attr
// picks the alignment: 0x02 ends "End" on column 29, so it starts at 27; 0x04 splits the 15 spare
// cells, 7 to the left, so "Mid" starts at 19.
TEST(PutTextAt, PlacesTextInTheWindowAlignedAndCutAtItsRightLimit) {
  struct Case {
    const char* name;
    int col;
    uint16_t attr;
    std::string text;
    int screen_col;     // where the text starts on the screen
    std::string shown;  // from there: the text, and the frame where it is cut
  };
  // A window with its frame at columns 11 to 30: inside 12 to 29.
  const Case cases[] = {
      {"at column 1", 1, 0x07, "Hello", 12, "Hello "},
      {"at column 4", 4, 0x07, "Hi", 15, "Hi "},
      {"right-aligned", 1, 0x0207, "End", 27, "End│"},
      {"right-aligned with controls", 1, 0x0207, "\001E\001nd", 27, "End│"},
      {"centred", 1, 0x0407, "Mid", 19, " Mid "},
      {"cut at the frame", 15, 0x07, "ABCDEFGH", 26, "ABCD│"},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    open_window(f.s, 11, 5, 20, 6, window_flag::kNoAnimation | 0x07, 0x17, ' ');
    put_text_at(f.s, c.col, 2, c.attr, c.text);
    // Counted in CP437, one byte a cell; the frame character is longer in UTF-8.
    const int cells = static_cast<int>(platform::Utf8ToCp437(c.shown).size());
    // A leading blank in shown is the cell before the text, so reading starts one column earlier.
    const int from = c.shown[0] == ' ' ? c.screen_col - 1 : c.screen_col;
    EXPECT_EQ(f.Text(7, from, cells), c.shown) << c.name << ": " << f.t.Row(7);
    // Grey takes the window's blue (on the second cell: the first may be bright).
    EXPECT_EQ(f.Attr(7, c.screen_col + 1), 0x17) << c.name;
  }
}

TEST(PutTextAt, TextToColumn80RunsOverTheFrameAndALimitOfItsOwnStopsIt) {
  testing::ScreenFixture f;
  open_window(f.s, 11, 5, 20, 6, window_flag::kNoAnimation | window_flag::kTextToColumn80, 0x17,
              ' ');
  put_text_at(f.s, 15, 1, 0x07, "ABCDEFGH");
  EXPECT_EQ(f.Text(6, 26, 8), "ABCDEFGH");
  // The limit is a screen column, not a window column: the text starts at 12 and stops before 14,
  // which leaves "AB".
  PutTextAtLimit(f.s, 1, 2, 0x07, 14, "ABCDEFGH");
  EXPECT_EQ(f.Text(7, 12, 3), "AB ");
  // With 0x1000 set the colours are used as given: 0x07 stays grey on black instead of taking the
  // window's blue.
  PutFormattedAt(f.s, 1, 3, 0x1007, " Line %d of %d ", 3, 19);
  EXPECT_EQ(f.Text(8, 12, 15), " Line 3 of 19  ");
  EXPECT_EQ(f.Attr(8, 12), 0x07);
}

// Eighty bytes hold 79 characters and the closing NUL, so column 80 stays blank.
TEST(PutFormattedAt, FormatsIntoEightyBytes) {
  testing::ScreenFixture f;
  PutFormattedAt(f.s, 1, 1, 0x07, "%s", std::string(100, 'x').c_str());
  EXPECT_EQ(f.t.Row(1), std::string(79, 'x') + " ");
}

TEST(ClearRun, FillsWithTheWindowsFillAndStopsAtItsInnerRightEdge) {
  testing::ScreenFixture f;
  open_window(f.s, 11, 5, 20, 6, window_flag::kNoAnimation | 0x07, 0x17, ' ');
  put_text_at(f.s, 1, 1, 0x0E, std::string(18, 'X'));
  // Forty cells are asked for, but only window columns 10 to 18 are left inside the frame; the
  // frame cell at screen column 30 must survive.
  clear_run(f.s, 10, 1, 40);
  EXPECT_EQ(f.Text(6, 11, 20), "│XXXXXXXXX         │");
  EXPECT_EQ(f.Attr(6, 29), 0x17);
  clear_run(f.s, 2, 1, 3);
  EXPECT_EQ(f.Text(6, 11, 20), "│X   XXXXX         │");
}

TEST(ClearScreen, BlanksEveryCellInTheWindowsAttributeAndHomesTheCursor) {
  testing::ScreenFixture f;
  // Scribble writes no blanks, so a cell that clear_screen missed would show up in the row
  // comparison.
  f.Scribble();
  f.s.windows.back().attr = 0x1F;
  clear_screen(f.s);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(f.t.Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(f.Attr(row, 1), 0x1F);
    EXPECT_EQ(f.Attr(row, 80), 0x1F);
  }
  EXPECT_EQ(cursor_col(f.s), 1);
  EXPECT_EQ(cursor_row(f.s), 1);
}

TEST(RawCells, PutCellAndFillCellsWriteAsGivenAtZeroBasedPlaces) {
  testing::ScreenFixture f;
  put_cell(f.s, 0, 0, 0x4F, 'Q');
  // The character comes before the attribute here, the reverse of put_cell. Zero-based column 78,
  // row 1 is screen column 79, row 2, so two of the four cells run on into row 3.
  fill_cells(f.s, 0xB0, 0x07, 78, 1, 4);
  EXPECT_EQ(f.Text(1, 1, 1), "Q");
  EXPECT_EQ(f.Attr(1, 1), 0x4F);
  EXPECT_EQ(f.Text(2, 79, 2), "░░");
  EXPECT_EQ(f.Text(3, 1, 3), "░░ ");
}

}  // namespace
}  // namespace orb::viewer
