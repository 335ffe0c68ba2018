#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/test_machine.h"

namespace orb::ui {
namespace {

using platform::MakeAttribute;
namespace keys = platform::keys;

const std::string kBarText = "1.Edit@2.Run@3.Code@4.Help@5.Dos@6.Graphs@7.zOd @8.vesPer@@9.Quit@";
const BarSpec kBar = ParseBarText(kBarText, 9);

// The bar with "help 1" ... "help 9" under its items.
BarSpec BarWithHelp() {
  BarSpec bar = kBar;
  for (int i = 1; i <= 9; ++i) bar.items[i - 1].help = "help " + std::to_string(i);
  return bar;
}

struct BarTest : ::testing::Test {
  explicit BarTest(platform::Bios bios = {}) : t(bios), ui(t.machine) {
    ScreenSetup(t.machine, ui.display);
  }
  // Runs the bar from item `first` over the keys typed so far, and returns the item chosen.
  int Choose(int first) { return MenuBar(ui, bar, first); }
  orb::testing::TestMachine t;
  Ui ui;
  BarSpec bar = BarWithHelp();
};

TEST(BarLayout, LabelsHotLettersAndColumns) {
  const BarLayout bar = BarLayout::From(kBar);
  EXPECT_EQ(bar.text, "  Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit  ");
  EXPECT_EQ(kBar.items[0].hot_key, 'E');
  EXPECT_EQ(kBar.items[1].hot_key, 'R');
  EXPECT_EQ(bar.labels[6], "zOd ");
  EXPECT_EQ(bar.HotColumn(1), 3);
  EXPECT_EQ(bar.HotColumn(2), 9);
  EXPECT_EQ(bar.HotColumn(7), 40);  // the O of "zOd"
  EXPECT_EQ(bar.HotColumn(8), 48);  // the P of "vesPer"
  EXPECT_EQ(bar.MarkColumn(1), 2);
  EXPECT_EQ(bar.MarkColumn(9), 52);
}

TEST_F(BarTest, DrawsBarDateHelpLineAndFrameInTheirColours) {
  t.keys.Type(keys::kEnter);
  Choose(1);
  // Row 1 after Enter: no item marked any more.
  EXPECT_EQ(t.Row(1), "  Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit" +
                          std::string(12, ' ') + "12-30-2026  ");
  EXPECT_EQ(t.Row(2), "  help 1" + std::string(72, ' '));
  EXPECT_EQ(t.Attr(1, 2), MakeAttribute(0, 11));
  EXPECT_EQ(t.Attr(1, 9), MakeAttribute(12, 11));  // hot letter R
  EXPECT_EQ(t.Attr(1, 10), MakeAttribute(0, 11));
  EXPECT_EQ(t.Attr(1, 70), MakeAttribute(0, 11));  // the date
  EXPECT_EQ(t.Attr(2, 3), MakeAttribute(15, 12));  // help row keeps the marked colours
  EXPECT_EQ(t.Cells(3, 1, 1), "▌");
  EXPECT_EQ(t.Cells(23, 80, 1), "▐");
  EXPECT_EQ(t.Row(24), [] {
    std::string s;
    for (int i = 0; i < 80; ++i) s += "█";
    return s;
  }());
  EXPECT_EQ(t.Attr(24, 1), MakeAttribute(11, 0));
}

// A bar whose labels reach the date's columns (69 to 78) keeps its labels whole and leaves the
// date out, rather than mixing the two.
TEST_F(BarTest, ABarAsWideAsTheDateLeavesTheDateOut) {
  struct Case {
    std::vector<std::string> labels;
    std::string row;
  };
  const std::string a = "Abcdefghijklmnopqrstuvwxyz", b = "Bcdefghijklmnopqrstuvwxyz";
  const std::vector<Case> cases = {
      // The last label ends in column 67, a blank for the mark after it, then the date.
      {{a, b, "Cdefghijkl"}, "  " + a + "  " + b + "  Cdefghijkl " + "12-30-2026  "},
      // One letter more, and the date would touch the labels.
      {{a, b, "Cdefghijklm"}, "  " + a + "  " + b + "  Cdefghijklm" + std::string(12, ' ')},
      {{a, b, "Cdefghijklmnopqrst"},
       "  " + a + "  " + b + "  Cdefghijklmnopqrst" + std::string(5, ' ')},
  };
  for (const Case& c : cases) {
    BarSpec wide;
    for (const std::string& label : c.labels) wide.items.push_back({label, label[0], "help"});
    bar = wide;
    t.keys.Type(keys::kEnter);
    Choose(1);
    EXPECT_EQ(t.Row(1), c.row);
  }
}

TEST_F(BarTest, MarkedItemIsShownWhileTheBarWaits) {
  t.keys.Type(keys::kRight);
  EXPECT_THROW(Choose(1), platform::ScriptEnded);
  for (int col = 8; col <= 12; ++col) EXPECT_EQ(t.Attr(1, col), MakeAttribute(15, 12)) << col;
  EXPECT_EQ(t.Attr(1, 7), MakeAttribute(0, 11));
  EXPECT_EQ(t.Cells(2, 1, 8), "  help 2");
}

TEST_F(BarTest, KeysMoveTheMarkAndEnterChooses) {
  struct Case {
    std::vector<std::string> typed;
    int first;
    int chosen;
  };
  const std::vector<Case> cases = {
      {{"h"}, 1, 4},                         // hot letter, lower case
      {{"H"}, 5, 4},                         // capital hot letter is not also an arrow
      {{keys::kLeft}, 1, 9},                 // wraps to the last item
      {{keys::kRight}, 9, 1},                // and back to the first
      {{"9"}, 1, 9},                         // digits find the item number
      {{"0"}, 5, 1},                         // "0" first occurs in "01"
      {{"K"}, 3, 2},                         // not a hot letter: an arrow by its last character
      {{"x", keys::kDown}, 2, 3},            // other keys are ignored
      {{"p"}, 1, 8},                         // vesPer
      {{keys::kRight, keys::kRight}, 1, 3},  // two keys typed one after the other
  };
  for (const Case& c : cases) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    ScreenSetup(machine.machine, fresh.display);
    for (const auto& k : c.typed) machine.keys.Type(k);
    machine.keys.Type(keys::kEnter);
    EXPECT_EQ(MenuBar(fresh, kBar, c.first), c.chosen)
        << "first " << c.first << ", typed " << c.typed[0];
  }
}

TEST_F(BarTest, AKeyTypedTwiceIntoAFullBufferCountsOnce) {
  t.keys.TypeAhead({keys::kRight, keys::kRight});
  t.keys.Type(keys::kEnter);
  EXPECT_EQ(Choose(1), 2);
}

TEST_F(BarTest, ReturnsWithTheChosenItemUnmarkedAndItsLabelsAsTheTextWritesThem) {
  t.keys.Type(keys::kEnter);
  Choose(2);
  EXPECT_EQ(bar.items[0].text, "Edit");
  EXPECT_EQ(bar.items[6].text, "zOd ");
  EXPECT_EQ(bar.items[8].text, "Quit");
  EXPECT_EQ(t.Attr(1, 8), MakeAttribute(0, 11));  // the chosen item is no longer marked
  EXPECT_EQ(t.machine.screen.attribute(), MakeAttribute(11, 0));
}

TEST_F(BarTest, ShowDrawsTheMarkAndAnEmptyHelpRowWithoutReadingKeys) {
  MenuBarShow(ui, kBar, 2);
  EXPECT_EQ(t.Attr(1, 8), MakeAttribute(15, 12));
  EXPECT_EQ(t.Row(2), std::string(80, ' '));
  EXPECT_EQ(t.keys.syncs(), 0);
}

TEST(FrameTag, StandsAtTheRightOfTheFrame) {
  for (const bool mono : {false, true}) {
    orb::testing::TestMachine t(mono ? orb::testing::TestMachine::Mono() : platform::Bios{});
    Ui ui(t.machine);
    ui.frame_tag = "[Ver. 3.0]";
    ScreenSetup(t.machine, ui.display);
    MenuBarShow(ui, kBar, 6);
    EXPECT_EQ(t.Cells(24, 71, 10), "[Ver. 3.0]");
    EXPECT_EQ(t.Attr(24, 71), mono ? MakeAttribute(0, 15) : MakeAttribute(15, 12));
  }
}

struct MonoBarTest : BarTest {
  MonoBarTest() : BarTest(orb::testing::TestMachine::Mono()) {}
};

TEST_F(MonoBarTest, UsesTheMonochromeBranch) {
  t.keys.Type(keys::kRight);
  EXPECT_THROW(Choose(1), platform::ScriptEnded);
  EXPECT_EQ(t.Attr(1, 1), MakeAttribute(0, 15));
  EXPECT_EQ(t.Attr(1, 3), MakeAttribute(15, 0));  // hot letter E
  EXPECT_EQ(t.Attr(1, 8), MakeAttribute(15, 0));  // marked Run
  EXPECT_EQ(t.Attr(2, 3), MakeAttribute(0, 15));  // help row reversed
  EXPECT_EQ(t.Attr(24, 1), MakeAttribute(15, 0));
}

}  // namespace
}  // namespace orb::ui
