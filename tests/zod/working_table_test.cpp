// The table of report b's numbers that opens their working pages.
#include "zod/working_table.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "runtime/trimming.h"
#include "tests/support/test_machine.h"
#include "tests/zod/working_cases.h"
#include "ui/display_values.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

// Holds the table of numbers to a literal copy of its text, then drives the screen that shows it
// with typed keys. The first two tests call ReportBWorkingTable directly, for 6/21 and for a day
// April lacks. The others need the screen set up, the parameters filled and the working copies
// made from them before ReportBWorkings runs. When the typed keys run out, the next wait throws
// ScriptEnded, which leaves the screen as it stood for the checks.
TEST(ReportBWorkingTable, EveryNumberAsReportBShowsIt) {
  const TablePage page = ReportBWorkingTable(testing::Delivered(), 6, 21);
  const std::vector<std::string> lines = TablePageLines(page);
  // The rows bear each other out. The offset is 4 (75 - 74.5) - 1.50 = 0.50 minutes, so solar noon
  // is 11:59.5 and shows as 11:59. The day lasts 2 x 111.745 / 15 = 14.899 hours, cut to 14 53,
  // though 4:32 to 19:26 looks like 14 54, because each time drops its own part of a minute.
  const std::vector<std::string> expected = {
      "The working of report b's numbers",
      "Latitude 40.5, longitude 74.5, standard meridian 75 (orb.dft), 6/21",
      "",
      "quantity                                                   value              ",
      "------------------------------------------------------------------------------",
      "Day number                                                   172              ",
      "Daylight saving                                              w/o              ",
      "Sun's declination                                         23.450        degree",
      "Sunset hour angle                                        111.745        degree",
      "E.T. irradiance normal to the rays                       1309.08          W/m²",
      "Equation of time                                           -1.50        minute",
      "Time offset (solar minus standard time)                     0.50        minute",
      "Solar noon                                                 11:59    clock time",
      "Sunrise                                                     4:32    clock time",
      "Sunset                                                     19:26    clock time",
      "Day length                                                14  53  hour, minute",
      "Daily E.T. radiation on the horizontal                    41.475         MJ/m²",
      "Daily E.T. PAR on the horizontal                          72.785       mole/m²",
      "Monthly E.T. radiation on the horizontal                1239.387         MJ/m²",
      "Average daily E.T. radiation on the horizontal            41.313         MJ/m²",
      "",
      "Values as report b shows them; the equation of time and the time offset, which",
      "make its solar noon, as graph d does. The month's lines take all its days."};
  EXPECT_EQ(lines, expected);
}

TEST(ReportBWorkingTable, ARejectedDateHasNoRows) {
  const TablePage page = ReportBWorkingTable(testing::Delivered(), 4, 31);
  EXPECT_TRUE(page.rows.empty());
  EXPECT_EQ(page.notes.front().substr(0, 40), "Error entry, no such day in this month: ");
}

// The menu item: Down to the declination, Enter shows its page; Esc goes back to the table, and
// from there out.
TEST(ReportBWorkings, EnterOpensTheMarkedNumbersWorking) {
  orb::testing::TestMachine t;
  Zod z(t.machine);
  ui::ScreenSetup(t.machine, z.ui.display);
  z.params = testing::Delivered();
  params::MakeWorkingCopies(z.params, z.working);
  // The mark starts on the first row, so two Downs reach the third, the declination. No key
  // follows Enter, so its page is still up when the script ends.
  t.keys.Type({keys::kDown, keys::kDown, keys::kEnter});
  EXPECT_THROW(ReportBWorkings(z), platform::ScriptEnded);
  EXPECT_EQ(runtime::Trimmed(t.Row(1)), "Working: Sun's declination, 6/21, day 172");
}

// All fifteen numbers stand on the one screen, under the head, above the notes.
TEST(ReportBWorkings, EveryNumberOnOneScreen) {
  orb::testing::TestMachine t;
  Zod z(t.machine);
  ui::ScreenSetup(t.machine, z.ui.display);
  z.params = testing::Delivered();
  params::MakeWorkingCopies(z.params, z.working);
  EXPECT_THROW(ReportBWorkings(z), platform::ScriptEnded);
  // Screen rows 6 to 20 hold the 20 - 6 + 1 = 15 numbers; row 21 parts them from the notes.
  EXPECT_EQ(t.Cells(6, 1, 10), "Day number");
  EXPECT_EQ(t.Cells(20, 1, 20), "Average daily E.T. r");
  EXPECT_EQ(t.Cells(22, 1, 6), "Values");
  EXPECT_EQ(t.Cells(25, 1, 36), " ↑↓ mark a row   Enter its working  ");

  t.keys.Type({keys::kDown, keys::kDown, keys::kEnter, keys::kEscape, keys::kEscape});
  ReportBWorkings(z);
  // A return without a throw and with no key left shows that both Escs were needed and used.
  EXPECT_EQ(t.keys.keys_left(), 0u);
}

}  // namespace
}  // namespace orb::zod
