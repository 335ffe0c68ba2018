/*
 * Checks what opening, titling, clearing and closing windows do to the 80 by 25 text screen, by
 * reading back the characters and attributes of a simulated machine. Each test builds its own
 * fixture, whose state holds the stack of windows, the cursor and the current frame style, so
 * nothing carries over from one case to the next. The window opened last is the current one, and
 * text, titles, clearing and closing act on it until it closes. Screen positions count from 1,
 * while a Window's own x and y count from 0.
 */
#include "viewer/windows.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/viewer/screen_fixture.h"
#include "viewer/cursor.h"
#include "viewer/text_writer.h"

namespace orb::viewer {
namespace {

using window_flag::kNoAnimation;
using window_flag::kShadow;

// The copy runs row by row, so the cell at a 1-based row and col is element (row - 1) * 80 + col -
// 1, which is how the shadow test indexes it.
std::vector<platform::Cell> AllCells(const testing::ScreenFixture& f) {
  std::vector<platform::Cell> cells;
  for (int row = 1; row <= platform::kTextRows; ++row)
    for (int col = 1; col <= platform::kTextCols; ++col)
      cells.push_back(f.t.machine.screen.at(row, col));
  return cells;
}

TEST(OpenWindow, FramesInEachStyleCellForCell) {
  struct Case {
    int style;
    std::array<const char*, 4> rows;  // columns 10 to 15 of rows 5 to 8
  };
  const Case cases[] = {
      {0, {"╒════╕", "│....│", "│....│", "╘════╛"}}, {1, {"╔════╗", "║....║", "║....║", "╚════╝"}},
      {2, {"▄▄▄▄▄▄", "▌....▐", "▌....▐", "▀▀▀▀▀▀"}}, {3, {"      ", " .... ", " .... ", "      "}},
      {4, {"······", "·....·", "·....·", "······"}},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    // The window takes its style from the state as it opens, so the style has to be set first.
    f.s.style = static_cast<uint8_t>(c.style);
    open_window(f.s, 10, 5, 6, 4, kNoAnimation | 0x4E, 0x1F, '.');
    // Six columns from 10 end at 15 and four rows from 5 end at 8, so columns 9 and 16 and row 9
    // must stay blank.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(f.Text(5 + i, 10, 6), c.rows[i]) << "style " << c.style << " row " << 5 + i;
      EXPECT_EQ(f.Text(5 + i, 9, 1), " ");  // nothing left of it
      EXPECT_EQ(f.Text(5 + i, 16, 1), " ");
    }
    EXPECT_EQ(f.Text(9, 10, 6), "      ");
    EXPECT_EQ(f.Attr(5, 10), 0x4E);  // frame
    EXPECT_EQ(f.Attr(6, 15), 0x4E);
    EXPECT_EQ(f.Attr(6, 11), 0x1F);  // inside
    // Text shows this style's frame as blanks, so only the raw character tells a zero from a
    // space.
    if (c.style == 3) {
      EXPECT_EQ(f.t.machine.screen.at(5, 10).ch, 0);  // zero bytes, not blanks
    }
  }
}

TEST(OpenWindow, TheInnerCornerIsItsOriginAndTheCursorGoesThere) {
  testing::ScreenFixture f;
  set_cursor(f.s, 40, 20);
  open_window(f.s, 10, 5, 20, 6, kNoAnimation | 0x0F, 0x17, ' ');
  const Window& w = CurrentWindow(f.s);
  EXPECT_EQ(w.x, 10);  // 0-based column of the inner corner: screen column 11
  EXPECT_EQ(w.y, 5);
  // The frame spans columns 10 to 29, so the limit is the frame's right column counted from 1.
  EXPECT_EQ(w.right_limit, 29);
  EXPECT_EQ(w.frame_attr, 0x1F);  // the frame's grey-less 15 takes the window's background
  EXPECT_EQ(cursor_col(f.s), 11);
  EXPECT_EQ(cursor_row(f.s), 6);
  // Text positions are relative to the window, column first: 1, 1 is the inner corner, screen
  // column 11 of row 6.
  put_text_at(f.s, 1, 1, 0x07, "X");
  EXPECT_EQ(f.Text(6, 11, 1), "X");
  close_window(f.s);
  EXPECT_EQ(cursor_col(f.s), 40);  // back where it was
  EXPECT_EQ(cursor_row(f.s), 20);
}

TEST(OpenWindow, PlacedAtTheCursorCentredOrMovedIntoTheScreen) {
  struct Case {
    const char* name;
    int x, y, width, height;
    uint16_t flags;
    int cursor_col, cursor_row;
    int frame_col, frame_row;  // 1-based, where the frame's top-left corner ends up
  };
  // Centring halves the space left over: (80 - 40) / 2 = 20 and (25 - 9) / 2 = 8. A window past an
  // edge moves to 80 - width or 25 - height, so 60 becomes 50 and 24 becomes 21, and a result
  // below 1 becomes 1, as 80 - 90 does. The test for the right edge is on x + width: 41 + 40 = 81
  // moves the window to 40 although columns 41 to 80 would hold it.
  const Case cases[] = {
      {"as given", 5, 3, 10, 4, 0, 1, 1, 5, 3},
      {"at the cursor", 5, 3, 10, 4, window_flag::kAtCursor, 30, 12, 30, 12},
      {"centred on the screen", 5, 3, 40, 9, window_flag::kCentred, 1, 1, 20, 8},
      {"past the right edge", 60, 3, 30, 4, 0, 1, 1, 50, 3},
      {"just fits, moved all the same", 41, 3, 40, 4, 0, 1, 1, 40, 3},
      {"past the bottom", 5, 24, 10, 4, 0, 1, 1, 5, 21},
      {"column 0", 0, 3, 10, 4, 0, 1, 1, 1, 3},
      {"wider than the screen", 5, 3, 90, 4, 0, 1, 1, 1, 3},
      {"as tall as the screen", 5, 1, 10, 25, 0, 1, 1, 5, 1},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    // kAtCursor takes the frame's corner from the cursor, so the cursor is placed before the
    // window opens.
    set_cursor(f.s, c.cursor_col, c.cursor_row);
    open_window(f.s, c.x, c.y, c.width, c.height, c.flags | kNoAnimation | 0x07, 0x07, ' ');
    const Window& w = CurrentWindow(f.s);
    EXPECT_EQ(w.x, c.frame_col) << c.name;  // the inner corner, 0-based, is the frame's, 1-based
    EXPECT_EQ(w.y, c.frame_row) << c.name;
    EXPECT_EQ(w.width, c.width) << c.name;  // never made smaller
    EXPECT_EQ(f.Text(c.frame_row, c.frame_col, 1), "╒") << c.name;
  }
}

TEST(OpenWindow, ANestedCentredWindowCentresOnItsParent) {
  testing::ScreenFixture f;
  open_window(f.s, 1, 2, 77, 22, kNoAnimation | 0x07, 0x07, ' ');
  open_window(f.s, 1, 1, 50, 3, kNoAnimation | window_flag::kCentred | 0x0F, 0x07, ' ');
  const Window& w = CurrentWindow(f.s);
  // (parent width - width) / 2 on from the parent's inner corner (0-based 1, 2)
  EXPECT_EQ(w.x, (77 - 50) / 2 + 1);
  // Both halves lose their fraction: 27 / 2 gives 13 and so x 14, 19 / 2 gives 9 and so y 11.
  EXPECT_EQ(w.y, (22 - 3) / 2 + 2);
}

TEST(OpenWindow, AShadowOnlyWhereItFitsLeftAndBelow) {
  struct Case {
    const char* name;
    int x, y, height;
    bool shadow;
  };
  // The shadow needs a free column on the left, and its own row must lie above row 25. Six rows
  // from 18 end at 23 and shade row 24; a window ending at 24 would need row 25 and gets no
  // shadow.
  const Case cases[] = {
      {"in the middle", 10, 5, 6, true},   {"at column 1", 1, 5, 6, false},
      {"at column 2", 2, 5, 6, true},      {"bottom row 23", 10, 18, 6, true},
      {"bottom row 24", 10, 19, 6, false}, {"bottom row 25", 10, 20, 6, false},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    f.Scribble();
    // Taken after Scribble and before the window, so it holds both what the shadow must leave
    // alone and what the close must give back.
    const auto before = AllCells(f);
    open_window(f.s, c.x, c.y, 12, c.height, kNoAnimation | kShadow | 0x07, 0x17, ' ');
    EXPECT_EQ(CurrentWindow(f.s).has_shadow, c.shadow) << c.name;
    const int bottom = c.y + c.height - 1;
    const int left = c.x - 1;
    if (c.shadow) {
      // One column left, from the second row down to one below the bottom, and the row below.
      for (int row = c.y + 1; row <= bottom + 1; ++row) {
        EXPECT_EQ(f.t.machine.screen.at(row, left), (platform::Cell{' ', 7})) << c.name << row;
      }
      // The lower part of the shadow is as wide as the window but starts one column further left:
      // for x 10 it covers columns 9 to 20, under a window on 10 to 21.
      for (int col = left; col < c.x + 11; ++col) {
        EXPECT_EQ(f.t.machine.screen.at(bottom + 1, col), (platform::Cell{' ', 7})) << c.name;
      }
      // The shadow stops short at both ends. With x 10, y 5 and height 6, the cell at row 5,
      // column 9 and the one at row 11, column 21 keep what they had.
      EXPECT_EQ(f.t.machine.screen.at(c.y, left), before[(c.y - 1) * 80 + left - 1]) << c.name;
      EXPECT_EQ(f.t.machine.screen.at(bottom + 1, c.x + 11), before[bottom * 80 + c.x + 10]);
    } else {
      // For a window at column 1, left is 0, which is off the screen, so there is no cell to
      // compare.
      if (left >= 1) {
        for (int row = c.y; row <= bottom; ++row)
          EXPECT_EQ(f.t.machine.screen.at(row, left), before[(row - 1) * 80 + left - 1]) << c.name;
      }
    }
    close_window(f.s);
    EXPECT_EQ(AllCells(f), before) << c.name;
  }
}

// Every kind of window, opened and closed, gives the screen back exactly as it was, cursor and
// all; so do windows nested over each other.
TEST(CloseWindow, GivesBackEveryCellAsItWas) {
  struct Case {
    const char* name;
    int x, y, width, height;
    uint16_t flags;
  };
  // The low byte of the flags is the frame's attribute, so 0x0F alone leaves kNoAnimation unset
  // and the window opens animated.
  const Case cases[] = {
      {"plain", 10, 5, 20, 6, kNoAnimation},
      {"shadow", 10, 5, 20, 6, kNoAnimation | kShadow},
      {"animated", 10, 5, 40, 9, 0x0F},
      {"animated with shadow", 10, 5, 40, 9, kShadow | 0x1E},
      {"odd sizes", 7, 3, 33, 13, kShadow | 0x70},
      {"centred", 1, 1, 50, 3, window_flag::kCentred},
      {"whole screen", 1, 1, 80, 25, 0},
      {"wider and taller than the screen", 1, 1, 90, 30, kShadow},
      {"tiny", 30, 10, 2, 2, 0},
      {"one cell", 30, 10, 1, 1, kShadow},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    f.Scribble();
    set_cursor(f.s, 33, 17);
    const auto before = AllCells(f);
    open_window(f.s, c.x, c.y, c.width, c.height, c.flags, 0x17, 0xB1);
    // Proves that the window drew something; otherwise the comparison after the close would pass
    // even if neither call did anything.
    EXPECT_NE(AllCells(f), before) << c.name;
    close_window(f.s);
    EXPECT_EQ(AllCells(f), before) << c.name;
    EXPECT_EQ(cursor_col(f.s), 33) << c.name;
    EXPECT_EQ(cursor_row(f.s), 17) << c.name;
    // The one entry left is the screen itself, which sits at the bottom of the stack.
    EXPECT_EQ(f.s.windows.size(), 1u) << c.name;
  }
}

// Sizes no caller means: nothing is drawn, saved or given back amiss.
TEST(CloseWindow, AWindowOfNoSizeChangesNothing) {
  for (const int size : {0, -1, -300}) {
    testing::ScreenFixture f;
    f.Scribble();
    const auto before = AllCells(f);
    // The size serves as both width and height. The check follows the close, so the two calls
    // together must cancel out, shadow included.
    open_window(f.s, 10, 5, size, size, kShadow, 0x17, ' ');
    close_window(f.s);
    EXPECT_EQ(AllCells(f), before) << size;
  }
}

TEST(CloseWindow, NestedWindowsCloseInTurnAndTheScreenNeverCloses) {
  testing::ScreenFixture f;
  f.Scribble();
  const auto before = AllCells(f);
  open_window(f.s, 8, 5, 30, 12, kShadow | kNoAnimation | 0x07, 0x71, ' ');
  put_text_at(f.s, 2, 2, 0x0F, "list");
  const auto with_list = AllCells(f);
  open_window(f.s, 10, 6, 30, 12, kShadow | 0x1E, 0x17, ' ');
  open_window(f.s, 1, 1, 50, 3, window_flag::kCentred | 0x0F, 0, ' ');
  // The windows close in the reverse of their opening order, each giving back what it covered, so
  // the list comes back with its text and shadow.
  close_window(f.s);
  close_window(f.s);
  EXPECT_EQ(AllCells(f), with_list);
  // A second window over the list again, so that close_all_windows has more than one to take down.
  open_window(f.s, 12, 7, 30, 12, kShadow | 0x1E, 0x17, ' ');
  close_all_windows(f.s);
  EXPECT_EQ(AllCells(f), before);
  close_window(f.s);  // the screen stays
  close_all_windows(f.s);
  ASSERT_EQ(f.s.windows.size(), 1u);
  EXPECT_EQ(AllCells(f), before);
}

TEST(OpenWindowLayout, UsesItsStyleForThisWindowOnly) {
  testing::ScreenFixture f;
  WindowLayout layout;
  layout.x = 8;
  layout.y = 5;
  layout.width = 10;
  layout.height = 4;
  layout.flags = kNoAnimation | 0x07;
  layout.attr = 0x07;
  layout.style = 1;
  // The layout asks for style 1 while the state stays at 0. If that style were left behind in the
  // state, the next open_window would draw double lines as well.
  OpenWindowLayout(f.s, layout);
  EXPECT_EQ(f.Text(5, 8, 1), "╔");
  EXPECT_EQ(f.s.style, 0);
  open_window(f.s, 30, 5, 10, 4, kNoAnimation, 0x07, ' ');
  EXPECT_EQ(f.Text(5, 30, 1), "╒");
  close_window(f.s);
  window_title(f.s, "T");  // the layout's window keeps its own style for its title
  // Of the eight columns inside, the title takes one: (8 - 1) / 2 puts three bars on its left and
  // leaves four on its right.
  EXPECT_EQ(f.Text(5, 8, 10), "╔═══T════╗");
}

TEST(WindowTitle, RedrawsTheTopRowAndCentresTheTitleInBright) {
  testing::ScreenFixture f;
  open_window(f.s, 10, 5, 20, 6, kNoAnimation | 0x70, 0x71, ' ');
  // This title's 16 characters reach from column 12 to 27, the next one's 8 only from 16 to 23.
  // Unless the row is redrawn, the ends of the old title would show on both sides.
  window_title(f.s, " Old long title ");
  window_title(f.s, " Topics ");
  EXPECT_EQ(f.Text(5, 10, 20), "╒═════ Topics ═════╕");
  EXPECT_EQ(f.Attr(5, 16), 0x7F);  // 15 on the window's background
  EXPECT_EQ(f.Attr(5, 15), 0x70);  // the frame's own
}

TEST(ClearWindow, FillsOnlyTheInside) {
  testing::ScreenFixture f;
  open_window(f.s, 10, 5, 6, 4, kNoAnimation | 0x07, 0, ' ');
  // The letters fill the whole inside, four columns by two rows, so a cell missed by the clear
  // would still show one.
  put_text_at(f.s, 1, 1, 0x0E, "ABCD");
  put_text_at(f.s, 1, 2, 0x0E, "EFGH");
  // Changed after opening, so the clear has to use the window's present fill and not the blank it
  // opened with. 0xB0 is ░ in code page 437.
  CurrentWindow(f.s).fill = 0xB0;
  clear_window(f.s);
  EXPECT_EQ(f.Text(5, 10, 6), "╒════╕");
  EXPECT_EQ(f.Text(6, 10, 6), "│░░░░│");
  EXPECT_EQ(f.Text(7, 10, 6), "│░░░░│");
  EXPECT_EQ(f.Attr(6, 11), 0x07);  // attribute 0 fills in 7
}

}  // namespace
}  // namespace orb::viewer
