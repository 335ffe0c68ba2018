// The compare table for every parameter set at the edges of what orb.dft holds: a table (or
// the date's problem) without a fault, lines that fit the screen, and the package's CSV of a
// clock time as orbexe --csv writes it, whatever its numbers.
#include <gtest/gtest.h>

#include <string>

#include "calc/month_tables.h"
#include "model/calendar.h"
#include "params/param_set.h"
#include "tests/support/extreme_parameters.h"
#include "zod/compare_table.h"
#include "zod/table_page.h"

namespace orb::zod {
namespace {

class CompareExtremeTest : public ::testing::TestWithParam<orb::testing::ExtremeParameters> {};

TEST_P(CompareExtremeTest, MakesATableOrSaysWhyAndEveryLineFits) {
  params::ParamSet p;
  params::ParamDefaults(p);
  for (const auto& [index, value] : GetParam().values) p.ByFileIndex(index) = value;
  const CompareTable table = MakeCompareTable(p, 2026);
  if (!table.problem.empty()) {
    EXPECT_TRUE(table.rows.empty());
    return;
  }
  ASSERT_EQ(table.rows.size(), 13u);
  for (const std::string& line : TablePageLines(ComparePage(table))) {
    int cells = 0;
    for (const char c : line) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(cells, 80);
  }
  EXPECT_FALSE(CompareCsv(table).empty());
  // Report b's record of the day holds the clock times as orbexe --csv writes them.
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  if (w.MonthW < 1 || w.MonthW > 12) return;
  const calc::ReportTable sun = calc::SunTimesTable(w);
  const auto& record = sun.records.at(static_cast<size_t>(w.DayW - 1));
  std::string rise, set;
  record.at(6).AppendCsv(rise);
  record.at(7).AppendCsv(set);
  EXPECT_EQ(table.rows[4].package_csv, rise);
  EXPECT_EQ(table.rows[5].package_csv, set);
}

INSTANTIATE_TEST_SUITE_P(Sets, CompareExtremeTest,
                         ::testing::ValuesIn(orb::testing::ExtremeParameterSets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orb::zod
