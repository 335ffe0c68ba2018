// A click or tap on what a menu, list or form drew does what moving there and pressing Enter
// does; a click on anything else is ignored, and a wait for any key ends on one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/test_machine.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"
#include "ui/notice.h"

namespace orb::ui {
namespace {

namespace keys = platform::keys;
using platform::Click;

// "  Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit": " Run " marked covers 8-12.
const BarSpec kBar =
    ParseBarText("1.Edit@2.Run@3.Code@4.Help@5.Dos@6.Graphs@7.zOd @8.vesPer@@9.Quit@", 9);

struct Clicked : ::testing::Test {
  Clicked() : ui(t.machine) { ScreenSetup(t.machine, ui.display); }
  // The clicks, then the keys, in the script.
  void Script(const std::vector<Click>& clicks, const std::vector<std::string>& typed) {
    for (const Click& at : clicks) t.keys.Click(at.row, at.col);
    for (const std::string& key : typed) t.keys.Type(key);
  }
  orb::testing::TestMachine t;
  Ui ui;
};

TEST_F(Clicked, OnABarLabelChoosesItsItemAndElsewhereIsIgnored) {
  struct Case {
    std::vector<Click> clicks;
    int chosen;  // from item 1, after the clicks and then Enter
  };
  const std::vector<Case> cases = {
      {{{1, 9}}, 2},             // the R of Run
      {{{1, 8}}, 2},             // the blank before it, inside the mark
      {{{1, 12}}, 2},            // the blank after it
      {{{1, 52}}, 9},            // Quit
      {{{1, 1}}, 1},             // before the first label
      {{{1, 58}}, 1},            // after the last
      {{{2, 9}}, 1},             // the help row under Run
      {{{1, 70}}, 1},            // the date
      {{{12, 40}, {1, 26}}, 5},  // the first ignored, the second chooses Dos
      {{{25, 80}}, 1},           // the last cell
  };
  for (const Case& c : cases) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    ScreenSetup(machine.machine, fresh.display);
    for (const Click& at : c.clicks) machine.keys.Click(at.row, at.col);
    machine.keys.Type(keys::kEnter);
    EXPECT_EQ(MenuBar(fresh, kBar, 1), c.chosen)
        << c.clicks.back().row << "," << c.clicks.back().col;
    // A click that chose left the Enter unread.
    EXPECT_EQ(machine.keys.keys_left(), c.chosen == 1 ? 0u : 1u);
  }
}

// As a move there and Enter would, the click leaves the chosen item's help line under the bar.
TEST_F(Clicked, OnABarLabelShowsItsHelpLine) {
  BarSpec bar = kBar;
  for (int i = 1; i <= 9; ++i) bar.items[i - 1].help = "help " + std::to_string(i);
  Script({{1, 9}}, {});
  EXPECT_EQ(MenuBar(ui, bar, 1), 2);
  EXPECT_EQ(t.Cells(2, 1, 8), "  help 2");
}

TEST_F(Clicked, TheSameCellTwiceIsTwoClicks) {
  Script({{1, 9}}, {});
  EXPECT_EQ(MenuBar(ui, kBar, 1), 2);
  Script({{1, 9}}, {});
  EXPECT_EQ(MenuBar(ui, kBar, 1), 2);
}

// The Run list as it hangs from the bar at column 8: items on rows 3-7, columns 8-24.
ListSpec RunList() {
  MenuSpec menu{" Run ",
                {{" a. Day", 'A', ""},
                 {" b. Month table", 'B', ""},
                 {" c. Hours", 'C', ""},
                 {" d. Angles", 'D', ""},
                 {" Q. Back", 'Q', ""}}};
  return ListSpec{menu, ListPlace::kDropDown, 8, 1};
}

TEST_F(Clicked, OnAListLineChoosesItAndElsewhereIsIgnored) {
  struct Case {
    Click at;
    int chosen;  // after the click and then Enter (the last item is marked first)
  };
  const std::vector<Case> cases = {
      {{3, 10}, 1}, {{6, 8}, 4},  {{4, 24}, 2},  // the lines, frame to frame
      {{6, 25}, 5}, {{6, 7}, 5},                 // beside them
      {{2, 10}, 5}, {{8, 10}, 5},                // the top and the foot of the frame
      {{1, 9}, 5},                               // the bar's label above the list
  };
  for (const Case& c : cases) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    ScreenSetup(machine.machine, fresh.display);
    machine.keys.Click(c.at.row, c.at.col);
    machine.keys.Type(keys::kEnter);
    EXPECT_EQ(ListMenu(fresh, RunList()), c.chosen) << c.at.row << "," << c.at.col;
  }
}

TEST_F(Clicked, OnABoxedListLineChoosesIt) {
  ListSpec list = RunList();
  list.place = ListPlace::kBox;
  list.row = 5;
  list.col = 30;
  // Title on row 5, its rule on 6, items from row 7.
  Script({{5, 35}, {8, 31}}, {});
  EXPECT_EQ(ListMenu(ui, list), 2);
}

// A form at (5, 10): lines on rows 7-10, "▌ 1. One   5    ▐" from column 10 to 26.
FormSpec SmallForm() {
  return FormSpec{
      "T",
      10,
      5,
      {{{" 1. One", 'A', ""}, FormLine::Kind::kValue, "5", Limit::Parse("12"), Limit::Parse("00")},
       {{" 2. Two", 'B', ""}, FormLine::Kind::kValue, "12.5", Limit::Parse("X"), Limit::Parse("X")},
       {{"", 'C', ""}, FormLine::Kind::kSeparator, "", Limit::Parse("^"), Limit::Parse("^")},
       {{" Q. Quit", 'Q', ""}, FormLine::Kind::kExit, "", Limit::Parse("Q"), Limit::Parse("Q")}}};
}

TEST_F(Clicked, OnAFormValueLineEditsItAndOnTheExitLineLeaves) {
  // A click on line 2's value, a new value, a click on the separator (nothing), then on the
  // exit line.
  t.keys.Click(8, 20);
  t.keys.TypeText("7");
  Script({{9, 12}, {7, 40}, {10, 11}}, {});
  const FormResult result = FormMenu(ui, SmallForm());
  EXPECT_EQ(result.line, 4);
  ASSERT_TRUE(result.values);
  EXPECT_EQ((*result.values)[1], "7");
  EXPECT_EQ(t.keys.keys_left(), 0u);
}

TEST_F(Clicked, WhileAValueIsTypedAClickIsNoCharacter) {
  t.keys.Click(7, 12);
  t.keys.Type("8");
  t.keys.Click(10, 12);  // read by the line input, which takes only characters
  t.keys.Type(keys::kEnter);
  t.keys.Click(10, 12);
  const FormResult result = FormMenu(ui, SmallForm());
  ASSERT_TRUE(result.values);
  EXPECT_EQ((*result.values)[0], "8");
}

TEST_F(Clicked, AClickEndsAWaitForAnyKey) {
  for (const int mode : {0, 1, 2, 4, 7}) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    machine.keys.Click(3, 3);
    Notice(fresh, 24, 5, "Press any key", mode);
    EXPECT_EQ(machine.keys.keys_left(), 0u) << mode;
  }
}

}  // namespace
}  // namespace orb::ui
