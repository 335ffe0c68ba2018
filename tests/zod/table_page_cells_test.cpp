// The table page's mark on a cell: Left and Right move it between the cells of a row that have
// workings, Enter opens the marked cell's, and the other pages keep their row mark.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/test_machine.h"
#include "zod/table_page.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

// Three rows: the first with workings in columns 1 and 2 (the row's own in 1), the second
// with none, the third with one in column 2 only.
TablePage Cells() {
  TablePage page{"Cells", {}, {{"quantity", 10}, {"a", 8}, {"b", 8}}, {}, {}};
  page.rows.push_back({{"q0", "1", "2"}, "a0", {"", "a0", "b0"}});
  page.rows.push_back({{"q1", "3", "4"}, ""});
  page.rows.push_back({{"q2", "5", "6"}, "", {"", "", "b2"}});
  return page;
}

struct TablePageCellsTest : ::testing::Test {
  orb::testing::TestMachine t;
  ui::Ui ui{t.machine};
  std::vector<std::string> opened;
  void Show(const TablePage& page) {
    ShowTablePageOfCells(
        ui, page, [&](int row, int column) { opened.push_back(WorkingOfCell(page, row, column)); });
  }
};

TEST_F(TablePageCellsTest, LeftAndRightMoveTheMarkBetweenTheCellsThatHaveWorkings) {
  t.keys.Type({keys::kEnter, keys::kRight, keys::kEnter, keys::kRight, keys::kEnter, keys::kLeft,
               keys::kLeft, keys::kEnter, keys::kDown, keys::kEnter, keys::kLeft, keys::kEnter,
               keys::kUp, keys::kEnter, keys::kEscape});
  Show(Cells());
  // Down steps over the row without workings and keeps to column 2, the third row's only
  // one; Up keeps column 2 in the first row.
  EXPECT_EQ(opened, (std::vector<std::string>{"a0", "b0", "b0", "a0", "b2", "b2", "b0"}));
}

TEST_F(TablePageCellsTest, OnlyTheMarkedCellIsInTheMarkedColours) {
  t.keys.Type({keys::kRight});
  EXPECT_THROW(Show(Cells()), platform::ScriptEnded);
  // Rows 3 and 4 hold the head and its rule; the table starts on row 5. Column b spans the
  // screen's columns 19 to 26.
  const uint8_t plain = t.Attr(5, 1);
  EXPECT_EQ(t.Attr(5, 11), plain);
  EXPECT_NE(t.Attr(5, 19), plain);
  EXPECT_EQ(t.Attr(5, 26), t.Attr(5, 19));
  EXPECT_EQ(t.Attr(6, 19), plain);
  EXPECT_EQ(t.Cells(25, 1, 40), " ↑↓ mark a row   ←→ column   Enter its w");
}

TEST_F(TablePageCellsTest, AClickOpensTheCellUnderIt) {
  t.keys.Click(7, 20);
  t.keys.Type({keys::kEscape});
  Show(Cells());
  EXPECT_EQ(opened, (std::vector<std::string>{"b2"}));
}

// A page by rows, as every page but Compare, keeps its whole row marked and its key line.
TEST_F(TablePageCellsTest, APageByRowsKeepsItsRowMark) {
  std::vector<int> rows;
  t.keys.Type({keys::kRight, keys::kEnter});
  EXPECT_THROW(ShowTablePage(ui, Cells(), [&](int row) { rows.push_back(row); }),
               platform::ScriptEnded);
  EXPECT_EQ(rows, std::vector<int>{0});
  EXPECT_EQ(t.Attr(5, 19), t.Attr(5, 1));
  EXPECT_EQ(t.Cells(25, 1, 30), " ↑↓ mark a row   Enter its wor");
}

}  // namespace
}  // namespace orb::zod
