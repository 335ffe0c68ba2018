#include "viewer/topic_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/viewer/manual_fixture.h"
#include "tests/viewer/viewer_keys.h"
#include "viewer/orbhelp.h"

namespace orb::viewer {
namespace {

using namespace orb::testing::viewer_keys;
using orb::testing::FlatTopics;
using orb::testing::ManualEntry;
using orb::testing::ViewerFixture;

// The top-level list's window: frame at column 8, row 5; its rows start at screen column 11 and
// row 6, the scroll marks sit in column 10.
constexpr int kListRow = 6;
constexpr int kListText = 11;
constexpr int kMarkCol = 10;

// The row (0-based among the rows shown) that carries the bar.
int BarRow(const ViewerFixture& f, int rows, int row0 = kListRow, int col = kListText) {
  int bar = -1;
  for (int r = 0; r < rows; ++r) {
    if (f.Attr(row0 + r, col) == 0x1E) {
      EXPECT_EQ(bar, -1) << "two bars";
      bar = r;
    }
  }
  return bar;
}

TEST(TopicList, ScrollsWithItsMarksAndKeepsTheBarOnTheItem) {
  struct Case {
    int items;
    std::vector<std::string> keys;
    int first_shown;  // the topic on the first row
    int bar_row;
    int rows_shown;
    const char* up_mark;    // window column 2, row 2
    const char* down_mark;  // window column 2, last row
  };
  const Case cases[] = {
      {10, {}, 1, 0, 10, " ", " "},
      {10, {kPgDn}, 1, 9, 10, " ", " "},  // to the bottom row without scrolling
      {10, {kPgDn, kPgDn}, 1, 9, 10, " ", " "},
      {11, {}, 1, 0, 10, " ", "▼"},
      {11, {kPgDn}, 1, 9, 10, " ", "▼"},
      {11, {kPgDn, kPgDn}, 2, 9, 10, "▲", " "},  // the last item on the bottom row
      {11, {kPgDn, kPgDn, kUp}, 2, 8, 10, "▲", " "},
      {11, {kPgDn, kPgDn, kPgUp}, 2, 0, 10, "▲", " "},
      {11, {kPgDn, kPgDn, kPgUp, kUp}, 1, 0, 10, " ", "▼"},
      {20, {kPgDn, kPgDn, kPgDn}, 11, 9, 10, "▲", " "},
      {20, {kPgDn, kPgDn, kPgDn, kPgUp}, 11, 0, 10, "▲", " "},
      {20, {kPgDn, kPgDn, kPgDn, kPgUp, kPgUp}, 2, 0, 10, "▲", "▼"},
      {3, {kDown, kRight}, 1, 2, 3, " ", " "},
      {3, {kDown, kDown, kDown, kDown}, 1, 2, 3, " ", " "},  // stops at the last item
      {3, {kDown, kLeft}, 1, 0, 3, " ", " "},
      {3, {kUp, kPgUp}, 1, 0, 3, " ", " "},
      {3, {kPgDn}, 1, 2, 3, " ", " "},
  };
  for (const Case& c : cases) {
    ViewerFixture f(FlatTopics(c.items));
    for (const std::string& k : c.keys) f.t.keys.Type(k);
    ASSERT_TRUE(f.opened);
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
    const std::string label =
        std::to_string(c.items) + " items, " + std::to_string(c.keys.size()) + " keys";
    EXPECT_EQ(f.Text(kListRow, kListText, 8),
              "Topic " + std::to_string(c.first_shown) + (c.first_shown < 10 ? " " : ""))
        << label;
    EXPECT_EQ(BarRow(f, c.rows_shown), c.bar_row) << label;
    // The bottom frame follows the rows shown: no eleventh row.
    EXPECT_EQ(f.Text(kListRow + c.rows_shown, kListText, 6), "      ") << label;
    EXPECT_EQ(f.Text(kListRow + 1, kMarkCol, 1), c.up_mark) << label;
    EXPECT_EQ(f.Text(kListRow + c.rows_shown - 1, kMarkCol, 1), c.down_mark) << label;
  }
}

TEST(TopicList, WindowFitsTheLongestTitleOrTheListTitle) {
  struct Case {
    std::vector<std::string> titles;
    int width;  // longest + 7
  };
  const Case cases[] = {
      {{"A", "B"}, 8 + 2 + 7},  // " Topics " is 8 long: 8 + 2
      {{"A.    Getting Started"}, 21 + 7},
      {{std::string(55, 'x')}, 55 + 7},  // the window follows the title, the row shows 50
  };
  for (const Case& c : cases) {
    std::vector<ManualEntry> entries;
    for (const std::string& t : c.titles) entries.push_back({0, 0, t, "x"});
    ViewerFixture f(entries);
    f.Scribble();
    const platform::Cell outside = f.t.machine.screen.at(6, 8 + c.width);
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
    // The frame's last column, then the shadow's cells are not the window's.
    EXPECT_EQ(f.Attr(6, 8 + c.width - 1), 0x7E) << c.width;
    EXPECT_EQ(f.t.machine.screen.at(6, 8 + c.width), outside) << c.width;
    const int shown = std::min<int>(static_cast<int>(c.titles[0].size()), 50);
    EXPECT_EQ(f.Text(kListRow, kListText, shown), c.titles[0].substr(0, 50));
    EXPECT_EQ(f.Text(kListRow, kListText + shown, 1), " ");
  }
}

TEST(TopicList, ListsCascadeAndReturnWithTheSameItemUnderTheBar) {
  const std::vector<ManualEntry> manual = {
      {0, 0, "A.    Intro", "\nfirst\n"},          {0, 100, "B.    Group", "\n"},
      {100, 0, "B.1.  Inside", "\ninside text\n"}, {100, 200, "B.2.  Deeper", "\n"},
      {200, 0, "B.2.1. Deepest", "\ndeep\n"},      {0, 0, "C.    Last", "\nlast\n"},
  };
  struct Case {
    std::vector<std::string> keys;
    int bar_row;   // in the top-level list, or in the open nested one
    int list_col;  // where the innermost list's rows start
    int list_row;
    const char* first_row;
  };
  const Case cases[] = {
      {{kDown}, 1, kListText, kListRow, "A.    Intro"},
      {{kDown, kEnter}, 0, kListText + 2, kListRow + 1, "B.1.  Inside"},
      {{kDown, kEnter, kDown, kEnter}, 0, kListText + 4, kListRow + 2, "B.2.1. Deepest"},
      {{kDown, kEnter, kDown, kEnter, kEsc}, 1, kListText + 2, kListRow + 1, "B.1.  Inside"},
      {{kDown, kEnter, kEsc}, 1, kListText, kListRow, "A.    Intro"},
      {{kDown, kEnter, kDown, kEnter, kEsc, kEsc}, 1, kListText, kListRow, "A.    Intro"},
      // A page left with Enter, Ctrl+Enter or Esc gives its list back as it was.
      {{kDown, kEnter, kEnter, kEnter}, 0, kListText + 2, kListRow + 1, "B.1.  Inside"},
      {{kDown, kEnter, kEnter, kEsc}, 0, kListText + 2, kListRow + 1, "B.1.  Inside"},
      {{kDown, kDown, kEnter, kCtrlEnter}, 2, kListText, kListRow, "A.    Intro"},
      // Ctrl+Enter ends a list as a choice, without opening the item.
      {{kDown, kEnter, kCtrlEnter}, 1, kListText, kListRow, "A.    Intro"},
      // Keys the list does not know change nothing.
      {{kDown, "x", kHome}, 1, kListText, kListRow, "A.    Intro"},
  };
  for (const Case& c : cases) {
    ViewerFixture f(manual);
    for (const std::string& k : c.keys) f.t.keys.Type(k);
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
    const std::string label = std::to_string(c.keys.size()) + " keys to " + c.first_row;
    EXPECT_EQ(f.Text(c.list_row, c.list_col, static_cast<int>(std::string(c.first_row).size())),
              c.first_row)
        << label;
    EXPECT_EQ(BarRow(f, 3, c.list_row, c.list_col), c.bar_row) << label;
  }
}

// A click on a row of the list in front is a move there and Enter; a click on a row of a list
// behind it, or off the rows, is nothing.
TEST(TopicList, AClickOnARowChoosesIt) {
  const std::vector<ManualEntry> manual = {
      {0, 0, "A.    Intro", "\nfirst\n"},
      {0, 100, "B.    Group", "\n"},
      {100, 0, "B.1.  Inside", "\ninside text\n"},
      {0, 0, "C.    Last", "\nlast\n"},
  };
  const auto shows = [](const ViewerFixture& f, const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
      if (f.Text(row, 1, 80).find(text) != std::string::npos) return true;
    }
    return false;
  };
  ViewerFixture f(manual);
  f.t.keys.Click(20, 70);                       // off the list
  f.t.keys.Click(kListRow + 1, kListText + 4);  // B: its list opens one row and two columns in
  f.t.keys.Click(kListRow + 2, kListText);      // C in the list behind: nothing
  EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
  EXPECT_EQ(f.Text(kListRow + 1, kListText + 2, 12), "B.1.  Inside");
  EXPECT_FALSE(shows(f, "last"));

  ViewerFixture page(manual);
  page.t.keys.Click(kListRow + 1, kListText);
  page.t.keys.Click(kListRow + 1, kListText + 2);
  EXPECT_THROW(RunOrbHelp(page.s, page.readme, page.printers, true), platform::ScriptEnded);
  EXPECT_TRUE(shows(page, "inside text"));
}

TEST(TopicList, TitlesAndColoursOnBothDisplays) {
  const std::vector<ManualEntry> manual = {{0, 100, "B.    Group", "\n"},
                                           {100, 0, "B.1.  Inside", "\ntext\n"}};
  struct Case {
    platform::Bios bios;
    uint8_t frame, bar, title;
  };
  const Case cases[] = {{platform::Bios{}, 0x7E, 0x1E, 0x7F},
                        {orb::testing::TestMachine::Mono(), 0x07, 0x70, 0x0F}};
  for (const Case& c : cases) {
    ViewerFixture f(manual, c.bios);
    f.t.keys.Type(kEnter);
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
    // The nested list: frame at column 10, row 6, titled with its heading.
    EXPECT_EQ(f.Text(6, 14, 11), "B.    Group");
    EXPECT_EQ(f.Attr(6, 14), c.title);
    EXPECT_EQ(f.Attr(6, 10), c.frame);
    EXPECT_EQ(f.Attr(7, 13), c.bar);  // its only row, under the bar
    EXPECT_EQ(f.Text(5, 13, 8), " Topics ");
    EXPECT_EQ(f.Attr(8, 13), c.frame);  // one row: then the bottom frame
  }
}

TEST(TopicList, AnEmptyLevelOpensNothing) {
  ViewerFixture f({{0, 300, "Empty group", "\n"}});
  f.t.keys.Type({kEnter});
  EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
  // The heading's level has no records: the top list stays as it was.
  EXPECT_EQ(f.Text(kListRow, kListText, 11), "Empty group");
  EXPECT_EQ(f.Attr(kListRow, kListText), 0x1E);
  ViewerFixture none({{5, 0, "orphan", "x"}});
  none.Scribble();
  const auto untouched = none.Cells();
  none.t.keys.Type({kEnter});
  RunOrbHelp(none.s, none.readme, none.printers,
             true);  // no top-level records: nothing drawn, no key read
  EXPECT_EQ(none.Cells(), untouched);
  EXPECT_EQ(none.t.keys.keys_left(), 1u);
}

// A damaged table: a heading whose group is its own parent, and a last record cut off by the
// file's end. Enter on the looping heading opens nothing, so one Esc leaves its list.
TEST(TopicList, AHeadingOpensNoListThatIsAlreadyOpen) {
  const std::vector<ManualEntry> manual = {{0, 100, "A.    Loop", ""},
                                           {100, 100, "A.1.  Loop again", ""},
                                           {100, 0, "A.2.  Whole", ""},
                                           {100, 0, "A.3.  Cut off", ""}};
  const std::string bytes = orb::testing::ManualBytes("DAMAGED", manual);
  const size_t cut = bytes.size() - viewer::kTopicRecordSize / 2;
  for (const bool leave : {false, true}) {
    ViewerFixture f({});
    const std::string path = f.dir.File("damaged");
    std::ofstream(path, std::ios::binary) << bytes.substr(0, cut);
    close_readme(f.readme);
    ASSERT_TRUE(open_readme(f.readme, path, f.messages));
    f.t.keys.Type(kEnter);
    for (int k = 0; k < 30; ++k) f.t.keys.Type(kEnter);
    if (leave) f.t.keys.Type(kEsc);
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
    if (leave) {
      EXPECT_EQ(BarRow(f, 1), 0);
      EXPECT_NE(f.Text(kListRow + 1, kListText + 2, 16), "A.1.  Loop again");
      continue;
    }
    // The group's list, with its two whole records, is the innermost.
    EXPECT_EQ(f.Text(kListRow + 1, kListText + 2, 16), "A.1.  Loop again");
    EXPECT_EQ(f.Text(kListRow + 2, kListText + 2, 11), "A.2.  Whole");
    EXPECT_EQ(f.Attr(kListRow + 3, kListText + 2), 0x7E);  // its bottom frame
    EXPECT_EQ(BarRow(f, 2, kListRow + 1, kListText + 2), 0);
  }
}

// A chain of headings 8,000 levels deep: the lists nest until the next one would start too low
// for a list of one row (the 19th list, on rows 23 to 25), and 19 Esc presses leave them all.
TEST(TopicList, ListsNestNoDeeperThanTheScreenHolds) {
  std::vector<ManualEntry> chain;
  for (uint16_t level = 0; level < 8000; ++level)
    chain.push_back(
        {level, static_cast<uint16_t>(level + 1), "Level " + std::to_string(level), ""});
  ViewerFixture f(chain);
  for (int k = 0; k < 8000; ++k) f.t.keys.Type(kEnter);
  for (int k = 0; k < 19; ++k) f.t.keys.Type(kEsc);
  RunOrbHelp(f.s, f.readme, f.printers, true);
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
}

}  // namespace
}  // namespace orb::viewer
