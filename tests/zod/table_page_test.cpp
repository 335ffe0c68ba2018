/*
 * Checks a table page both as plain text lines and as drawn on a test machine's screen. Each
 * screen test queues its keys first, then runs the page, which takes them until a key leaves it or
 * the script runs out and throws ScriptEnded. The rows whose workings were asked for collect in
 * the fixture's list, in order, and show where the mark stood at each Enter.
 */
#include "zod/table_page.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/test_machine.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

// The degree sign is two bytes in UTF-8 but one column on screen, so a width counted in bytes
// would show as a misaligned value.
TablePage Sample(int rows) {
  TablePage page{"Compare", {"Site 40.50 N"}, {{"quantity", 20}, {"value", 10}}, {}, {"a note"}};
  for (int k = 0; k < rows; ++k) {
    // Every third row has no working.
    page.rows.push_back({{"q" + std::to_string(k), std::to_string(k) + "°"},
                         k % 3 == 2 ? "" : "w" + std::to_string(k)});
  }
  return page;
}

TEST(TablePageLines, HeadRuleRowsAndNotes) {
  const std::vector<std::string> lines = TablePageLines(Sample(2));
  // The columns' widths, 20 and 10, give the rule its 30 dashes; values and their heading end at
  // the right edge.
  const std::vector<std::string> expected = {"Compare",
                                             "Site 40.50 N",
                                             "",
                                             "quantity                 value",
                                             "------------------------------",
                                             "q0                          0°",
                                             "q1                          1°",
                                             "",
                                             "a note"};
  EXPECT_EQ(lines, expected);
}

struct TablePageTest : ::testing::Test {
  // Declared before ui, which is built on its machine: members are initialized in this order.
  orb::testing::TestMachine t;
  ui::Ui ui{t.machine};
  std::vector<int> opened;
  void Show(const TablePage& page) {
    ShowTablePage(ui, page, [&](int row) { opened.push_back(row); });
  }
};

// Down steps over the row without a working; End goes to the last one that has one.
TEST_F(TablePageTest, EnterOpensTheMarkedRowsWorking) {
  // From row 0 the two Downs reach 1, then 3, as 2 has no working; End passes over 5 (5 % 3 == 2)
  // to 4.
  t.keys.Type({keys::kEnter, keys::kDown, keys::kDown, keys::kEnter,
               keys::Extended(keys::Scan::End), keys::kEnter, keys::kEscape});
  Show(Sample(6));
  EXPECT_EQ(opened, (std::vector<int>{0, 3, 4}));
}

TEST_F(TablePageTest, ALongTableScrollsUnderItsHead) {
  t.keys.Type(
      {keys::Extended(keys::Scan::PageDown), keys::Extended(keys::Scan::PageDown), keys::kEnter});
  // No key here leaves the page, so the script's end stops it and the checks below read the screen
  // as last drawn.
  EXPECT_THROW(Show(Sample(40)), platform::ScriptEnded);
  // 16 rows at once, rows 6 to 21: the first PgDn marks row 16, the second row 32, which has
  // no working, so 33, shown last.
  EXPECT_EQ(opened, std::vector<int>{33});
  EXPECT_EQ(t.Cells(4, 1, 30), "quantity                 value");
  // With row 33 last of the 16 shown, the first is 33 - 15 = 18.
  EXPECT_EQ(t.Cells(6, 1, 4), "q18 ");
  EXPECT_EQ(t.Cells(21, 1, 4), "q33 ");
  EXPECT_EQ(t.Cells(23, 1, 6), "a note");
  EXPECT_EQ(t.Cells(25, 1, 8), " ↑↓ mark");
}

TEST_F(TablePageTest, WithoutWorkingsNoMarkAndQLeaves) {
  t.keys.Type({keys::kEnter, "q"});
  // Both rows name a working, but no callback is given to open one, so Enter is consumed without
  // effect.
  ShowTablePage(ui, Sample(2));
  EXPECT_EQ(t.keys.keys_left(), 0u);
  EXPECT_EQ(t.Cells(25, 1, 9), " Esc back");
}

}  // namespace
}  // namespace orb::zod
