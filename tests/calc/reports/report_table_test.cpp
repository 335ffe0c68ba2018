#include "calc/report_table.h"

#include <gtest/gtest.h>

namespace orb::calc {
namespace {

ReportTable TwoColumns() {
  ReportTable t;
  t.name = "tilted";
  t.columns = {"from [hhmm]", "to [hhmm]"};
  t.row_template = "#### ####";
  return t;
}

TEST(ReportTableRows, ARowOfTheTablesWidthIsTaken) {
  ReportTable t = TwoColumns();
  t.AddRow({ReportCell::Integer(600), ReportCell::Integer(700)});
  EXPECT_EQ(t.Rows(), std::vector<std::string>{" 600  700"});
}

// A row of another width would put its values under the wrong names in CSV: a fault of the
// table's builder, which ends the program at once, naming the table.
TEST(ReportTableRowsDeathTest, ARowOfAnotherWidthEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const size_t width : {1u, 3u}) {
    ReportTable t = TwoColumns();
    std::vector<ReportCell> cells(width, ReportCell::Integer(600));
    EXPECT_DEATH(t.AddRow(std::move(cells)),
                 "table tilted: a row of " + std::to_string(width) + " cells for 2 columns")
        << width;
  }
}

}  // namespace
}  // namespace orb::calc
