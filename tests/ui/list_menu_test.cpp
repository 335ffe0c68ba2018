#include "ui/list_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "tests/support/test_machine.h"

namespace orb::ui {
namespace {

using platform::MakeAttribute;
namespace keys = platform::keys;

// A menu's title in element 0 and its item texts from element 1.
using Texts = std::array<std::string, 21>;

constexpr std::string_view kRunKeys = "ABCDQ";  // the hot letters of items 1-5

// A menu of items[1..n], n the number of hot letters, item k marked by hot[k - 1].
MenuSpec MenuOf(const Texts& items, std::string_view hot) {
  MenuSpec menu{items[0], {}};
  for (size_t k = 1; k <= hot.size(); ++k) menu.items.push_back({items[k], hot[k - 1], ""});
  return menu;
}

// The "@"-closed fields of a text, from element 1; those the text lacks are empty.
Texts FieldsOf(std::string_view text) {
  Texts fields;
  for (size_t k = 1, start = 0; k < fields.size() && start < text.size(); ++k) {
    const size_t at = std::min(text.find('@', start), text.size());
    fields[k] = text.substr(start, at - start);
    start = at + 1;
  }
  return fields;
}

// A form of items[1..n] from a value text ("5@12.5@^@>>>@": "^" a separator, ">..." the exit)
// and limit texts, as the package writes them. When a value is taken the text is rebuilt from
// the values the form returns. Returns the line the form was left through.
int RunFormText(Ui& ui, const Texts& items, std::string_view hot, std::string& values,
                const std::string& max, const std::string& min, int col) {
  const Texts fields = FieldsOf(values);
  const std::vector<Limit> max_limits = ParseLimits(max);
  const std::vector<Limit> min_limits = ParseLimits(min);
  FormSpec form_spec{items[0], col, 5, {}};
  for (size_t k = 1; k <= hot.size(); ++k) {
    FormLine line{{items[k], hot[k - 1], ""},
                  FormLine::Kind::kValue,
                  fields[k],
                  max_limits.at(k - 1),
                  min_limits.at(k - 1)};
    if (fields[k] == "^") line.kind = FormLine::Kind::kSeparator;
    if (fields[k].starts_with('>')) line.kind = FormLine::Kind::kExit;
    form_spec.lines.push_back(line);
  }
  const FormResult result = FormMenu(ui, form_spec);
  if (result.values) {
    values.clear();
    for (const std::string& value : *result.values) values += value + "@";
  }
  return result.line;
}

struct ListTest : ::testing::Test {
  explicit ListTest(platform::Bios bios = {}) : t(bios), ui(t.machine) {
    ScreenSetup(t.machine, ui.display);
  }
  void FillRun() {
    items[0] = " Run ";
    items[1] = " a. Day";
    items[2] = " b. Month table";
    items[3] = " c. Hours";
    items[4] = " d. Angles";
    items[5] = " Q. Back";
  }
  // Runs a five-item menu in `style` ("BAR": hanging from the bar, "": in a box) over the
  // keys typed so far; returns the item chosen.
  int Run(const std::string& style, int col = 8, int row = 1) {
    const ListPlace place = style == "BAR" ? ListPlace::kDropDown : ListPlace::kBox;
    return ListMenu(ui, ListSpec{MenuOf(items, kRunKeys), place, col, row});
  }
  orb::testing::TestMachine t;
  Ui ui;
  Texts items;
};

TEST_F(ListTest, DropDownHangsFromTheBar) {
  FillRun();
  t.keys.Type(keys::kEnter);
  EXPECT_EQ(Run("BAR"), 5);
  // Columns 8-14: "│ Run │"; row 2: lower halves with the box top at column 8.
  EXPECT_EQ(t.Cells(1, 8, 7), "│ Run │");
  std::string row2;
  for (int i = 0; i < 7; ++i) row2 += "▄";
  row2 += "┌┴───┴──────────┐";
  EXPECT_EQ(t.Cells(2, 1, 7 + 17), row2);
  EXPECT_EQ(t.Cells(3, 8, 17), "│ a. Day        │");
  EXPECT_EQ(
      t.Cells(8, 8, 17), "└" + [] {
        std::string s;
        for (int i = 0; i < 15; ++i) s += "─";
        return s;
      }() + "┘");
}

TEST_F(ListTest, DropDownColoursAndTheMarkedLastItem) {
  FillRun();
  t.keys.Type(keys::kDown);  // from the last item to the first
  EXPECT_THROW(Run("BAR"), platform::ScriptEnded);
  const uint8_t normal = MakeAttribute(11, 0);
  const uint8_t marked = MakeAttribute(0, 11);
  EXPECT_EQ(t.Attr(3, 9), marked);   // item 1 marked
  EXPECT_EQ(t.Attr(3, 10), normal);  // its key character in the reverse of the line
  EXPECT_EQ(t.Attr(7, 9), normal);   // item 5 no longer marked
  EXPECT_EQ(t.Attr(7, 10), marked);  // but its key character stands out
}

TEST_F(ListTest, HotKeysMarkWithoutChoosing) {
  struct Case {
    std::vector<std::string> typed;
    int chosen;
  };
  const std::vector<Case> cases = {
      {{}, 5},          {{"b"}, 2},
      {{"B"}, 2},       {{"2"}, 2},
      {{"0"}, 1},       {{"q", keys::kDown}, 1},
      {{keys::kUp}, 4}, {{"a", keys::kUp}, 5},
      {{"z", "d"}, 4},
  };
  for (const Case& c : cases) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    ScreenSetup(machine.machine, fresh.display);
    Texts fresh_items = items;
    for (int k = 1; k <= 5; ++k) fresh_items[k] = " " + std::string(1, "abcdQ"[k - 1]) + ". x";
    for (const auto& k : c.typed) machine.keys.Type(k);
    machine.keys.Type(keys::kEnter);
    const ListSpec list_spec{MenuOf(fresh_items, kRunKeys), ListPlace::kDropDown, 8, 1};
    EXPECT_EQ(ListMenu(fresh, list_spec), c.chosen) << (c.typed.empty() ? "" : c.typed[0]);
  }
}

TEST_F(ListTest, BoxHasACentredTitleAndAHelpFoot) {
  items[0] = "A title wider than all items";  // 28 characters: the box is 30 wide
  for (int k = 1; k <= 5; ++k) items[k] = " " + std::to_string(k) + ". item";
  t.keys.Type(keys::kEnter);
  Run("", 10, 5);
  EXPECT_EQ(t.Cells(5, 10, 30), " A title wider than all items ");
  EXPECT_EQ(t.Attr(5, 10), MakeAttribute(0, 11));
  EXPECT_EQ(t.Cells(6, 10, 30), "▌----------------------------▐");
  EXPECT_EQ(t.Cells(7, 10, 30), "▌ 1. item                    ▐");
  EXPECT_EQ(t.Attr(7, 11), MakeAttribute(10, 0));  // box items in Colr(2)
  // The help text is cut to the box.
  EXPECT_EQ(t.Cells(12, 10, 30), " Use ←↑↓→ then press <Enter> t");
}

TEST(BoxHelpText, WidthsChooseTheFourTexts) {
  const std::string a = "\x1B\x18\x19\x1A";
  EXPECT_EQ(BoxHelpText(29), "  " + a + " then <Enter> to select ");
  EXPECT_EQ(BoxHelpText(30), " Use " + a + " then press <Enter> to select ");
  EXPECT_EQ(BoxHelpText(46), BoxHelpText(30));
  EXPECT_EQ(BoxHelpText(47), " Use " + a + " to move then press <Enter> to select ");
  EXPECT_EQ(BoxHelpText(54), BoxHelpText(47));
  EXPECT_EQ(BoxHelpText(55), " Use " + a + " to move then <Enter> or press <1st char> to select ");
}

struct MonoListTest : ListTest {
  MonoListTest() : ListTest(orb::testing::TestMachine::Mono()) {}
};

TEST_F(MonoListTest, BoxItemsAreBrightOnBlack) {
  for (int k = 0; k <= 5; ++k) items[k] = " " + std::to_string(k) + ". item";
  t.keys.Type(keys::kUp);
  EXPECT_THROW(Run("", 10, 5), platform::ScriptEnded);
  EXPECT_EQ(t.Attr(7, 11), MakeAttribute(15, 0));
  EXPECT_EQ(t.Attr(10, 11), MakeAttribute(0, 15));  // item 4 marked
}

// A small form: two values, a separator and the exit line, at column 10, row 5. Labels are
// 8 wide and values 4, so the box is 17 wide and values start at column 21.
struct FormTest : ListTest {
  FormTest() {
    items[0] = "T";
    items[1] = " 1. One";
    items[2] = " 2. Two";
    items[3] = "";
    items[4] = " Q. Quit";
  }
  // Runs the form over the keys typed so far; returns the item it was left through.
  int RunForm(const std::string& max = "X@12@^@Q@", const std::string& min = "X@00@^@Q@",
              int col = 10) {
    return RunFormText(ui, items, kFormKeys, style, max, min, col);
  }
  // Enter on item `item` (marked with its digit), then the typed text and Enter.
  void EditItem(char item, const std::string& text) {
    t.keys.Type({std::string(1, item), keys::kEnter});
    t.keys.TypeText(text);
  }
  void Leave() { t.keys.Type({"q", keys::kEnter}); }

  static constexpr std::string_view kFormKeys = "ABCQ";
  // The field after the last item is not part of the form: a rebuilt text drops it.
  std::string style = "5@12.5@^@>>>@spare@";
};

TEST_F(FormTest, LinesShowTheirValuesInAColumn) {
  t.keys.Type(keys::kEnter);
  EXPECT_EQ(RunForm(), 4);
  EXPECT_EQ(t.Cells(5, 10, 17), "        T        ");
  EXPECT_EQ(t.Cells(6, 10, 17), "▌---------------▐");
  EXPECT_EQ(t.Cells(7, 10, 17), "▌ 1. One   5    ▐");
  EXPECT_EQ(t.Cells(8, 10, 17), "▌ 2. Two   12.5 ▐");
  EXPECT_EQ(t.Cells(9, 10, 17), "▌          ^    ▐");
  EXPECT_EQ(t.Cells(10, 10, 17), "▌ Q. Quit  >>>  ▐");
  EXPECT_EQ(t.Cells(11, 10, 17), "  ←↑↓→ then <Ente");
  EXPECT_EQ(t.Attr(7, 11), MakeAttribute(10, 0));   // form items in Colr(2)
  EXPECT_EQ(t.Attr(10, 11), MakeAttribute(0, 10));  // the exit line marked first
  EXPECT_EQ(style, "5@12.5@^@>>>@spare@");          // nothing taken: the text as it was
  EXPECT_EQ(t.machine.screen.attribute(), MakeAttribute(11, 0));
}

TEST_F(FormTest, UpAndDownStepOverTheSeparator) {
  struct Case {
    std::vector<std::string> typed;
    int marked_row;
  };
  const std::vector<Case> cases = {
      {{keys::kUp}, 8},                        // from the exit line over "^" to item 2
      {{keys::kDown}, 7},                      // from the exit line round to item 1
      {{"2", keys::kDown}, 10},                // from item 2 over "^" to the exit line
      {{"1", keys::kUp}, 10},                  // from item 1 round to the exit line
      {{"c"}, 9},                              // a hot key may still mark the separator
      {{"c", keys::kEnter, keys::kDown}, 10},  // Enter on it does nothing
  };
  for (const Case& c : cases) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    ScreenSetup(machine.machine, fresh.display);
    for (const auto& k : c.typed) machine.keys.Type(k);
    std::string values = style;
    EXPECT_THROW(RunFormText(fresh, items, kFormKeys, values, "X@X@^@Q@", "X@X@^@Q@", 10),
                 platform::ScriptEnded);
    for (int r = 7; r <= 10; ++r) {
      EXPECT_EQ(machine.Attr(r, 11),
                r == c.marked_row ? MakeAttribute(0, 10) : MakeAttribute(10, 0))
          << "row " << r << " after " << c.typed.size() << " keys, first " << c.typed[0].back();
    }
  }
}

TEST_F(FormTest, EnterOnTheExitLineLeavesAtOnce) {
  t.keys.Type(keys::kEnter);
  EXPECT_EQ(RunForm(), 4);
  EXPECT_EQ(t.keys.keys_left(), 0u);
}

TEST_F(FormTest, AnAcceptedValueRebuildsTheValueText) {
  EditItem('2', "7.25  ");  // typed with trailing blanks
  Leave();
  EXPECT_EQ(RunForm(), 4);
  EXPECT_EQ(style, "5@7.25@^@>>>@");
  // The line shows the new value, the prompt is wiped.
  EXPECT_EQ(t.Cells(8, 10, 17), "▌ 2. Two   7.25 ▐");
}

TEST_F(FormTest, TheLineInputStartsOnTheValueColumn) {
  t.keys.Type({"1", keys::kEnter, "8"});
  EXPECT_THROW(RunForm(), platform::ScriptEnded);
  EXPECT_EQ(t.Cells(7, 19, 4), "? 8 ");  // "? " from column 19, typing at column 21
}

TEST_F(FormTest, TheOldValueOrBlanksAgainTakeNothing) {
  EditItem('2', "12.5");
  EditItem('1', "   ");
  t.keys.Type({"1", keys::kEnter, keys::kEnter});  // an empty line
  Leave();
  RunForm();
  EXPECT_EQ(style, "5@12.5@^@>>>@spare@");
}

TEST_F(FormTest, AValueLongerThanTheColumnIsCutAtTheFrameAndKeptWhole) {
  EditItem('1', "-151.25");
  Leave();
  RunForm();
  EXPECT_EQ(style, "-151.25@12.5@^@>>>@");
  EXPECT_EQ(t.Cells(7, 10, 17), "▌ 1. One   -151.▐");
  EXPECT_EQ(t.Cells(7, 27, 80 - 26), std::string(80 - 26, ' '));  // nothing beside the box
}

TEST_F(FormTest, TypingAndTakingAValueKeepTheFrameAndWhatStandsBesideIt) {
  const std::string beside(80 - 26, 'x');
  for (const bool enter : {false, true}) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    ScreenSetup(machine.machine, fresh.display);
    fresh.PrintAt(7, 27, beside);
    machine.keys.Type({"1", keys::kEnter});
    machine.keys.TypeText("-151.25", enter);
    std::string values = style;
    EXPECT_THROW(RunFormText(fresh, items, kFormKeys, values, "X@X@^@Q@", "X@X@^@Q@", 10),
                 platform::ScriptEnded);
    // While typing, the end of the text scrolls within the value's field.
    const std::string field = enter ? "  -151.▐" : "? 51.25▐";
    EXPECT_EQ(machine.Cells(7, 19, 80 - 18), field + beside) << enter;
  }
}

TEST_F(FormTest, ABoxNearTheRightEdgeEndsAtColumnEighty) {
  style = "123456789@12.5@^@>>>@";  // would make the box 22 wide, from column 62 to 83
  t.keys.Type(keys::kEnter);
  RunForm("X@X@^@Q@", "X@X@^@Q@", 62);
  EXPECT_EQ(t.Cells(7, 62, 19), "▌ 1. One   1234567▐");
  for (int r = 5; r <= 12; ++r) EXPECT_EQ(t.Cells(r, 1, 61), std::string(61, ' ')) << r;
  for (int r = 6; r <= 10; ++r) EXPECT_EQ(t.machine.screen.at(r, 80).ch, 0xDE) << r;  // ▐
}

TEST_F(FormTest, ATypedFieldMarkCannotShiftTheValues) {
  EditItem('1', "3@4");
  Leave();
  RunForm();
  EXPECT_EQ(style, "3@12.5@^@>>>@");
}

TEST_F(FormTest, AValueAboveTheMaximumBlinksItsMessageAndKeepsTheOldValue) {
  EditItem('2', "13");
  EXPECT_THROW(RunForm(), platform::ScriptEnded);  // the notice waits for a key
  const std::string msg = "The input value exceeds the maximum range--12";
  EXPECT_EQ(t.Cells(24, 5, static_cast<int>(msg.size())), msg);
  EXPECT_EQ(t.Attr(24, 5), MakeAttribute(31, 0));
}

TEST_F(FormTest, RefusedValuesChangeNothingAndTheFormGoesOn) {
  for (const char* typed : {"13", "-1", "1e40", "-1e40"}) {
    orb::testing::TestMachine machine;
    Ui fresh(machine.machine);
    ScreenSetup(machine.machine, fresh.display);
    machine.keys.Type({"2", keys::kEnter});
    machine.keys.TypeText(typed);
    machine.keys.Type("x");  // takes the notice away
    machine.keys.Type({keys::kDown, keys::kEnter});
    std::string values = style;
    EXPECT_EQ(RunFormText(fresh, items, kFormKeys, values, "X@12@^@Q@", "X@00@^@Q@", 10), 4)
        << typed;
    EXPECT_EQ(values, style) << typed;
    EXPECT_EQ(machine.Row(24), std::string(80, ' ')) << typed;  // the message is wiped
    EXPECT_EQ(machine.Cells(8, 10, 17), "▌ 2. Two   12.5 ▐") << typed;
  }
}

TEST(CheckFieldLimits, FieldsAndTypedTexts) {
  struct Case {
    const char* text;
    const char* max;
    const char* min;
    std::string message;  // empty: accepted
    float mode;
  };
  const std::string above = kAboveMaximum;
  const std::string below = kBelowMinimum;
  const std::vector<Case> cases = {
      {"13", "12", "00", above + "12", 1},
      {"12", "12", "00", "", 0},
      {"0", "12", "00", "", 0},  // "00" is a minimum of 0
      {"-1", "12", "00", below + "00", 1},
      {"-0.5", "365", "0  ", below + "0  ", 1},
      {"abc", "12", "00", "", 0},  // no number: tested as 0
      {"abc", "12", "1", below + "1", 1},
      {"-1e9", "X", "X", "", 0},  // no limits
      {"1e40", "12", "00", above + "12", 1},
      {"1e40", "X", "X", above + "3.402823E+38", 1},
      {"1e999", "X", "X", above + "3.402823E+38", 1},
      {"-1e40", "X", "X", below + "-3.402823E+38", 1},
      {"-1e40", "X", "0", below + "0", 1},
      {"1e-50", "X", "X", "", 0},  // too small is 0, which fits
      {"2", "!123", "X", "", 0},
      {"9", "!123", "X", kWrongSelection, 2},
  };
  for (const Case& c : cases) {
    const auto refusal = CheckFieldLimits(c.text, Limit::Parse(c.max), Limit::Parse(c.min));
    if (c.message.empty()) {
      EXPECT_FALSE(refusal.has_value()) << c.text << " " << c.max << " " << c.min;
    } else {
      ASSERT_TRUE(refusal.has_value()) << c.text << " " << c.max << " " << c.min;
      EXPECT_EQ(refusal->message, c.message);
      EXPECT_EQ(refusal->mode, c.mode);
    }
  }
}

}  // namespace
}  // namespace orb::ui
