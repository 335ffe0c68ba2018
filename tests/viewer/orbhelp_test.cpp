/*
 * Runs the whole viewer on a scripted keyboard and an in-memory screen, and compares the cells and
 * cursor it leaves with those it found. A script that closes every window lets RunOrbHelp return;
 * one that runs out of keys throws ScriptEnded, which freezes the screen with the windows still
 * open for inspection. The last argument of RunOrbHelp picks between a desktop of its own and
 * opening over the caller's screen.
 */
#include "viewer/orbhelp.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/viewer/manual_fixture.h"
#include "tests/viewer/viewer_keys.h"
#include "viewer/command_line.h"

namespace orb::viewer {
namespace {

using namespace orb::testing::viewer_keys;
using orb::testing::LinesText;
using orb::testing::ManualEntry;
using orb::testing::ViewerFixture;

TEST(CommandLine, SubScreenSwitch) {
  struct Case {
    const char* argument;
    bool sub_screen;
  };
  // One leading slash or dash may be dropped, then the first letter decides in either case: "/sub"
  // counts, but "--s" and " s" do not.
  const Case cases[] = {{"/s", true},   {"-S", true},   {"s", true},    {"S", true},
                        {"/S", true},   {"-s", true},   {"/sub", true}, {"/x", false},
                        {"", false},    {"/", false},   {"-", false},   {"x", false},
                        {"--s", false}, {"//s", false}, {" s", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SubScreenSwitch(c.argument), c.sub_screen) << '"' << c.argument << '"';
    // The trailing "/s" would turn each false case true if later arguments were looked at.
    const char* argv[] = {"orbhelp", c.argument, "/s"};
    EXPECT_EQ(SubScreenSwitch(3, argv), c.sub_screen) << "only the first argument counts";
  }
  const char* alone[] = {"orbhelp"};
  EXPECT_FALSE(SubScreenSwitch(1, alone));
}

// Group id 100 ties the heading to its child, whose parent id is 100. The child's 30 lines are
// more than the page's 20 rows, so the paging keys have text to scroll.
const std::vector<ManualEntry> kManual = {
    {0, 0, "A.    Intro", "\nfirst\n"},
    {0, 100, "B.    Group", "\n"},
    {100, 0, "B.1.  Inside", LinesText(30)},
};

TEST(OrbHelp, DesktopWithTheTitleBar) {
  struct Case {
    platform::Bios bios;
    uint16_t title_attr;  // the header's
    uint8_t bar;
  };
  // A header attribute of 0 gives the default bar 0x1E, 0x14F keeps only its low byte 0x4F, and
  // the mono display uses 0x70 whatever the header says.
  const Case cases[] = {{platform::Bios{}, 0, 0x1E},
                        {platform::Bios{}, 0x14F, 0x4F},
                        {orb::testing::TestMachine::Mono(), 0x4F, 0x70}};
  for (const Case& c : cases) {
    ViewerFixture f(kManual, c.bios, c.title_attr, "STUDENT GUIDE");
    f.Scribble();
    ASSERT_TRUE(f.opened);
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, false), platform::ScriptEnded);
    // The 13 characters of the title are centred in 80 columns: 32 blanks before, 35 after.
    EXPECT_EQ(f.Text(1, 1, 80), std::string(32, ' ') + "STUDENT GUIDE" + std::string(35, ' '));
    for (int col : {1, 34, 80}) EXPECT_EQ(f.Attr(1, col), c.bar);
    std::string shade;
    // The shade character takes several bytes in UTF-8, so the row is built by appending strings
    // rather than by repeating a char.
    for (int k = 0; k < 80; ++k) shade += "░";
    for (int row : {2, 4, 25}) EXPECT_EQ(f.Text(row, 1, 80), shade) << row;
    EXPECT_EQ(f.Attr(25, 80), 7);
    EXPECT_EQ(f.Text(6, 11, 11), "A.    Intro");  // and the top-level list over it
  }
}

TEST(OrbHelp, OnItsOwnItLeavesABlankScreen) {
  ViewerFixture f(kManual);
  f.Scribble();
  // Down and Enter open group B, Enter opens its topic, and the three Escs close the page, the
  // inner list and the top list in turn.
  f.t.keys.Type({kDown, kEnter, kEnter, kDown, kEsc, kEsc, kEsc});
  RunOrbHelp(f.s, f.readme, f.printers, false);
  std::vector<platform::Cell> blank(size_t{80} * 25, platform::Cell{' ', 7});
  EXPECT_EQ(f.Cells(), blank);
  EXPECT_EQ(f.t.machine.screen.row(), 1);
  EXPECT_EQ(f.t.machine.screen.col(), 1);
  EXPECT_FALSE(f.readme.file.is_open());
}

TEST(OrbHelp, SubScreenModeLeavesTheScreenCellForCell) {
  const std::vector<std::vector<std::string>> runs = {
      {kEsc},
      {kEnter, kEsc, kEsc},
      {kDown, kEnter, kEnter, kPgDn, kEnd, kCtrlZ, kEsc, kEsc, kEsc},
      {kDown, kEnter, kCtrlEnter, kDown, kEnter, kEsc, kEsc},
  };
  for (const auto& keys : runs) {
    ViewerFixture f(kManual);
    f.Scribble();
    // The cursor starts away from the corner, so a viewer that merely homed it would fail.
    f.t.machine.screen.Locate(17, 42);
    const std::vector<platform::Cell> before = f.Cells();
    for (const std::string& k : keys) f.t.keys.Type(k);
    RunOrbHelp(f.s, f.readme, f.printers, true);
    EXPECT_EQ(f.Cells(), before) << keys.size() << " keys";
    EXPECT_EQ(f.t.machine.screen.row(), 17);
    EXPECT_EQ(f.t.machine.screen.col(), 42);
    // No key is left over, so the viewer ended on the final Esc and not on an earlier one.
    EXPECT_EQ(f.t.keys.keys_left(), 0u);
  }
}

// A title longer than its page window is cut to the window: it would otherwise spill over
// cells left of the window, which closing it does not give back.
TEST(OrbHelp, SubScreenModeLeavesTheScreenUnderALongTitle) {
  struct Case {
    std::string title;
    std::string text;
  };
  const Case cases[] = {
      {"E.9.  A title far longer than its short text", "\nshort\n"},
      {std::string(60, 'T'), "x"},
      {std::string(60, 'T'), LinesText(3, 60)},
  };
  for (const Case& c : cases) {
    ViewerFixture f({{0, 0, c.title, c.text}});
    f.Scribble();
    const std::vector<platform::Cell> before = f.Cells();
    // With no Esc in the script the page is still open when the keys run out, so its frame can be
    // examined.
    f.t.keys.Type({kEnter});
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
    const Window& page = CurrentWindow(f.s);
    const int inner_left = page.x + 1;  // 1-based screen column of the inside's first cell
    // The top frame row holds the title inside the window, and nothing left of it changed.
    EXPECT_EQ(f.Text(page.y, inner_left, 2), " " + c.title.substr(0, 1)) << c.title;
    for (int col = 1; col < inner_left - 1; ++col) {
      // Cells are stored row by row from 0: row 12, column 1 is (12 - 1) * 80 + 0 = 880.
      const size_t i = static_cast<size_t>((page.y - 1) * 80 + col - 1);
      EXPECT_EQ(f.Cells()[i], before[i]) << c.title << " column " << col;
    }
    // A second fixture plays the same topic through to the end. Comparing it with the first one's
    // cells relies on Scribble filling both screens alike.
    ViewerFixture g({{0, 0, c.title, c.text}});
    g.Scribble();
    g.t.keys.Type({kEnter, kEsc, kEsc});
    RunOrbHelp(g.s, g.readme, g.printers, true);
    EXPECT_EQ(g.Cells(), before) << c.title;
  }
}

TEST(OrbHelp, SubScreenModeOpensOverTheScreenAsItIs) {
  ViewerFixture f(kManual);
  f.Scribble();
  const std::vector<platform::Cell> before = f.Cells();
  f.t.keys.Type({kDown, kEnter});
  EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
  // No desktop: rows 1 to 4 and the columns left of the lists are the caller's.
  const std::vector<platform::Cell> now = f.Cells();
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      // The rectangle the two open lists may touch, 7 rows by 25 columns; its cells are skipped,
      // and all others must be unchanged.
      const bool under_lists = row >= 5 && row <= 11 && col >= 7 && col <= 31;
      if (under_lists) continue;
      const size_t i = static_cast<size_t>((row - 1) * 80 + col - 1);
      EXPECT_EQ(now[i], before[i]) << "row " << row << " col " << col;
    }
  }
}

}  // namespace
}  // namespace orb::viewer
