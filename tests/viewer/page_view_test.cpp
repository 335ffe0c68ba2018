#include "viewer/page_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/viewer/manual_fixture.h"
#include "tests/viewer/viewer_keys.h"
#include "viewer/key_reader.h"
#include "viewer/orbhelp.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

using orb::testing::LinesText;
using orb::testing::ManualEntry;
using orb::testing::ViewerFixture;

TopicRecord RecordOfWidth(int width) {
  TopicRecord r;
  r.width = static_cast<int16_t>(width);
  return r;
}

TEST(PageView, WindowFitsTheText) {
  struct Case {
    int lines;
    int record_width;
    PageWindow window;  // x, y, width, height
    int text_rows, text_cols;
  };
  const Case cases[] = {
      {19, 75, {1, 3, 77, 21}, 19, 73},  // 19 lines: 21 rows, centred
      {20, 75, {1, 2, 77, 22}, 20, 73},
      {40, 76, {1, 2, 77, 22}, 20, 73},
      {1, 75, {1, 12, 77, 3}, 1, 73},
      {30, 74, {2, 2, 78, 22}, 20, 74},
      {30, 55, {11, 2, 59, 22}, 20, 55},
      {30, 10, {34, 2, 25, 22}, 20, 10},  // at least 25 wide, x as for 14
      {30, -40, {39, 2, 25, 22}, 20, 0},  // a damaged width
  };
  for (const Case& c : cases) {
    orb::viewer::testing::ScreenFixture f;
    PageView view(f.s, LinesText(c.lines));
    const PageWindow w = FitPage(f.s, view, RecordOfWidth(c.record_width));
    const std::string label =
        std::to_string(c.lines) + " lines, width " + std::to_string(c.record_width);
    EXPECT_EQ(w.x, c.window.x) << label;
    EXPECT_EQ(w.y, c.window.y) << label;
    EXPECT_EQ(w.width, c.window.width) << label;
    EXPECT_EQ(w.height, c.window.height) << label;
    EXPECT_EQ(view.height, c.text_rows) << label;
    EXPECT_EQ(view.width, c.text_cols) << label;
    EXPECT_EQ(view.line_total, c.lines) << label;
  }
}

TEST(PageView, ColoursFromTheDisplayAndTheRecord) {
  struct Case {
    platform::Bios bios;
    uint16_t frame_attr, text_attr;  // the record's
    uint16_t frame;
    uint8_t window, text;
  };
  const Case cases[] = {
      {platform::Bios{}, 0, 0, 0x1E, 0x17, 0x17},
      {orb::testing::TestMachine::Mono(), 0, 0, 7, 7, 7},
      {platform::Bios{}, 0x14F, 0x230, 0x4F, 0x30, 0x30},  // low bytes only
      {platform::Bios{}, 0x100, 0, 0x1E, 0x17, 0x17},      // a low byte of 0 is none
  };
  for (const Case& c : cases) {
    orb::viewer::testing::ScreenFixture f(c.bios);
    PageView view(f.s, "x");
    TopicRecord r = RecordOfWidth(2);
    r.frame_attr = c.frame_attr;
    r.text_attr = c.text_attr;
    const PageWindow w = FitPage(f.s, view, r);
    EXPECT_EQ(w.frame_attr, c.frame);
    EXPECT_EQ(w.attr, c.window);
    EXPECT_EQ(view.text_attr, c.text);
  }
}

// A page of `lines` lines of 20 characters, with lines of other lengths where asked, opened
// in a window, the keys applied one after another as view_topic applies them.
struct KeyCase {
  int lines;
  std::vector<std::pair<int, int>> lengths;  // line (1-based), characters
  int record_width;
  std::vector<uint16_t> keys;
  int current;  // 1-based, as the page shows it
  int cursor_row;
  int cursor_col;
  int hscroll;
};

std::string TextWithLengths(const KeyCase& c) {
  std::string text;
  for (int n = 1; n <= c.lines; ++n) {
    int length = 20;
    for (const auto& [line, chars] : c.lengths)
      if (line == n) length = chars;
    if (n > 1) text += '\n';
    for (int k = 0; k < length; ++k) text += static_cast<char>('a' + (n + k) % 26);
  }
  return text;
}

TEST(PageView, EveryKeyOfThePage) {
  using namespace key;
  const KeyCase cases[] = {
      {30, {}, 21, {}, 1, 0, 0, 0},
      {30, {}, 21, {kDown}, 2, 1, 0, 0},
      {30, {}, 21, {kUp}, 1, 0, 0, 0},  // nothing above the first line
      {30, {}, 21, {kDown, kDown, kUp}, 2, 1, 0, 0},
      // Down from the bottom row scrolls the text by one line.
      {30, {}, 21, std::vector<uint16_t>(20, kDown), 21, 19, 0, 0},
      {30, {}, 21, std::vector<uint16_t>(40, kDown), 30, 19, 0, 0},
      // PgDn: first to the bottom row, then a page of 19 lines, fewer at the end.
      {30, {}, 21, {kPgDn}, 20, 19, 0, 0},
      {30, {}, 21, {kPgDn, kPgDn}, 30, 19, 0, 0},
      {50, {}, 21, {kPgDn, kPgDn}, 39, 19, 0, 0},
      {30, {}, 21, {kDown, kDown, kPgDn}, 20, 19, 0, 0},
      {50, {}, 21, {kPgDn, kPgDn, kPgUp}, 20, 0, 0, 0},
      {50, {}, 21, {kPgDn, kPgDn, kPgUp, kPgUp}, 1, 0, 0, 0},
      {50, {}, 21, {kPgDn, kPgDn, kUp, kPgUp}, 20, 0, 0, 0},
      {5, {}, 21, {kPgDn}, 5, 4, 0, 0},  // a short text: its last line
      // Home and End; the column is cut to a shorter line, and not remembered.
      {30, {{2, 5}}, 21, {kEnd}, 1, 0, 20, 0},
      {30, {{2, 5}}, 21, {kEnd, kHome}, 1, 0, 0, 0},
      {30, {{2, 5}}, 21, {kEnd, kDown}, 2, 1, 5, 0},
      {30, {{2, 5}}, 21, {kEnd, kDown, kDown}, 3, 2, 5, 0},
      // End on a line of 74 characters in 73 columns does not scroll; on one of 75 it does.
      {30, {{1, 74}}, 75, {kEnd}, 1, 0, 74, 0},
      {30, {{1, 75}}, 76, {kEnd}, 1, 0, 75, 1},
      {30, {{1, 75}}, 76, {kEnd, kHome}, 1, 0, 0, 0},
      {30, {{1, 75}, {2, 74}}, 76, {kEnd, kDown}, 2, 1, 74, 1},
      {30, {{1, 90}}, 91, {kEnd}, 1, 0, 90, 16},
      {30, {{1, 90}}, 91, {kEnd, kDown}, 2, 1, 20, 16},
      {30, {{1, 90}}, 91, {kEnd, kDown, kUp, kHome}, 1, 0, 0, 0},
      // Ctrl+PgUp and Ctrl+PgDn: the first line at the top, the last at its end at the bottom.
      {30, {{30, 7}}, 21, {kCtrlPgDn}, 30, 19, 7, 0},
      {30, {}, 21, {kCtrlPgDn, kCtrlPgUp}, 1, 0, 0, 0},
      {5, {{5, 3}}, 21, {kCtrlPgDn}, 5, 4, 3, 0},
      {1, {}, 21, {kCtrlPgDn}, 1, 0, 0, 0},
      // Ctrl+W moves the text down under the cursor line, Ctrl+Z up.
      {30, {}, 21, {kPgDn, kPgDn, kCtrlW}, 29, 19, 0, 0},
      {30, {}, 21, {kDown, kCtrlW}, 2, 1, 0, 0},  // the first line cannot move down
      {30, {}, 21, {kPgDn, kPgDn, kPgUp, kCtrlW}, 11, 1, 0, 0},
      {30, {}, 21, {kPgDn, kCtrlW}, 19, 18, 0, 0},  // line 1 stays at the top
      {30, {}, 21, {kPgDn, kCtrlZ}, 20, 18, 0, 0},
      {30, {}, 21, {kCtrlZ}, 2, 0, 0, 0},
      {30, {}, 21, {kCtrlZ, kCtrlZ}, 3, 0, 0, 0},
      // Never so far that the last line is alone at the top.
      {3, {}, 21, {kCtrlZ, kCtrlZ, kCtrlZ}, 2, 0, 0, 0},
      {3, {{3, 2}}, 21, {kDown, kDown, kEnd, kUp, kUp, kCtrlZ}, 2, 0, 2, 0},
      // Keys the page does not know change nothing.
      {30, {}, 21, {kDown, 'x', kLeft, kRight, 0x3B20}, 2, 1, 0, 0},
  };
  for (const KeyCase& c : cases) {
    orb::viewer::testing::ScreenFixture f;
    PageView view(f.s, TextWithLengths(c));
    const PageWindow w = FitPage(f.s, view, RecordOfWidth(c.record_width));
    open_window(f.s, w.x, w.y, w.width, w.height, window_flag::kNoAnimation | w.frame_attr, w.attr,
                ' ');
    DrawPageArea(f.s, view);
    for (uint16_t k : c.keys) {
      if (MovePageCursor(view, k).moved) DrawPageArea(f.s, view);
    }
    std::string label = std::to_string(c.lines) + " lines, keys:";
    for (uint16_t k : c.keys) label += " " + std::to_string(k);
    EXPECT_EQ(view.current + 1, c.current) << label;
    EXPECT_EQ(view.cursor_row, c.cursor_row) << label;
    EXPECT_EQ(view.cursor_col, c.cursor_col) << label;
    EXPECT_EQ(view.hscroll, c.hscroll) << label;
    // The hardware cursor is where the view says.
    const Window& win = CurrentWindow(f.s);
    EXPECT_EQ(f.t.machine.screen.col(), win.x + 2 + c.cursor_col - c.hscroll) << label;
    EXPECT_EQ(f.t.machine.screen.row(), win.y + 1 + c.cursor_row) << label;
  }
}

TEST(PageView, AreaShowsTheLinesFromTheScrolledColumn) {
  orb::viewer::testing::ScreenFixture f;
  std::string text = std::string(75, 'A') + "\n" + "B" + std::string(73, 'b') + "C\nshort";
  text.replace(0, 2, "12");
  PageView view(f.s, text);
  const PageWindow w = FitPage(f.s, view, RecordOfWidth(76));
  open_window(f.s, w.x, w.y, w.width, w.height, window_flag::kNoAnimation | w.frame_attr, w.attr,
              ' ');
  DrawPageArea(f.s, view);
  // Window at row 11, frame column 1: text from screen column 3 of row 12, 74 characters.
  EXPECT_EQ(f.Text(12, 3, 74), "12" + std::string(72, 'A'));
  EXPECT_EQ(f.Text(13, 3, 74), "B" + std::string(73, 'b'));
  EXPECT_EQ(f.Attr(12, 3), 0x17);
  MovePageCursor(view, key::kEnd);
  DrawPageArea(f.s, view);
  EXPECT_EQ(f.Text(12, 3, 74), "2" + std::string(73, 'A'));
  EXPECT_EQ(f.Text(13, 3, 74), std::string(73, 'b') + "C");
  EXPECT_EQ(f.Text(14, 3, 6), "hort  ");
}

TEST(PageView, TopicWindowWithItsTitleHintAndLineNumber) {
  const std::vector<ManualEntry> manual = {{0, 0, "A.1.  Starting", LinesText(19, 60)}};
  ViewerFixture f(manual);
  ASSERT_TRUE(f.opened);
  f.t.keys.Type({orb::testing::viewer_keys::kEnter, orb::testing::viewer_keys::kDown});
  EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
  // 19 lines of 60 characters: a window 65 wide and 21 high, centred, rows 3 to 23.
  const int x = (80 - 65) / 2 + 1;
  EXPECT_EQ(f.Text(3, x + 24, 16), " A.1.  Starting ");
  EXPECT_EQ(f.Attr(3, x + 24), 0x1E);
  EXPECT_EQ(f.Attr(3, x), 0x1E);  // the frame
  EXPECT_EQ(f.Attr(2, x), 0x07);  // above it the list's shadow or the screen
  EXPECT_EQ(f.Text(4, x + 2, 20), "line 1" + std::string(14, '.'));
  EXPECT_EQ(f.Text(22, x + 2, 20), "line 19" + std::string(13, '.'));
  EXPECT_EQ(f.Text(23, x + 2, 19), "↑↓ PgUp/Dn: P=print");
  EXPECT_EQ(f.Attr(23, x + 14), 0x1F);  // the P, brighter
  EXPECT_EQ(f.Attr(23, x + 13), 0x17);
  EXPECT_EQ(f.Text(23, x + 47, 14), " Line 2 of 19 ");
  // The cursor stays on the text's cursor line.
  EXPECT_EQ(f.t.machine.screen.row(), 5);
  EXPECT_EQ(f.t.machine.screen.col(), x + 2);
}

}  // namespace
}  // namespace orb::viewer
