/*
 * Runs the month report headless and compares the screens kept at its waits for a key. One run
 * stops four times: waits 0 and 1 hold the two screens of sun times, waits 2 and 3 those of daily
 * radiation. The recorder answers each wait with Enter, so a test reads the screens by index after
 * the report has returned. Tests that change the parameters call Refresh() before the report, to
 * renew the working copies made from them.
 */
#include <gtest/gtest.h>

#include "calc/report_month.h"
#include "tests/calc/reports/report_fixture.h"

namespace orb::calc {
namespace {

using testing::At;
using testing::Cells;
using testing::Line;
using MonthTableTest = testing::ReportTest;

// Heads both tables; it holds the delivered site, so it fits only tests that leave the coordinates
// alone.
const char* const kCoordinates =
    "Local Latitude, Longitude and std. Longitude:  40.50,   74.50 and   75.00 °";

// The June lines are those of docs/reference_values.py, a double-precision evaluation of the
// same formulas. The Gsc of 1 and 17 June (1314.36499 and 1309.73474 in single precision) print
// 1314.37 and 1309.74 because the reports round the 7-digit text 1314.365 and 1309.735.
TEST_F(MonthTableTest, SunTimesOfJuneOnTwoScreens) {
  MonthTableReport(calc);
  // Stops the test here on a wrong count, since Wait() reads with at() and would throw on a
  // missing screen.
  ASSERT_EQ(Waits(), 4u);
  const auto first = Rows(0, 1, 24);
  EXPECT_EQ(first[0], kCoordinates);
  // Appended piece by piece because "─" takes several bytes in UTF-8 and cannot be a fill
  // character.
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "─";
  EXPECT_EQ(first[1], rule);
  EXPECT_EQ(first[2], "       Julian DayLIGHT  Sun's  SunSET     E.T.    ---<local time>--- Day");
  EXPECT_EQ(first[3], "mm/dd  Day    saving  decl.ANG hourANG  SolarRad. Sun   Sun  Solar  length");
  EXPECT_EQ(first[4],
            "─────  ────── ─────── ────<degree>───── ──<W/m²>─ rise  set  noon  ─hr-min─");
  // Index i is screen row i + 1: days 1 to 17 fill rows 6 to 22. The day length follows the hour
  // angle, 2 * 110.228 / 15 = 14.697 h, cut to 14 h 41, though the printed clock times lie 14:42
  // apart.
  EXPECT_EQ(first[5], " 6/ 1   152    w/o     22.040  110.228   1314.37  4:34 19:16 11:55  14  41");
  EXPECT_EQ(first[21],
            " 6/17   168    w/o     23.387  111.677   1309.74  4:31 19:25 11:58  14  53");
  EXPECT_EQ(first[22], At(15, "Press any key to continue"));
  EXPECT_EQ(first[23], "");

  const auto second = Rows(1, 1, 24);
  EXPECT_EQ(second[4], first[4]);  // the head stays
  // 21 June as in the day summary.
  EXPECT_EQ(second[8],
            " 6/21   172    w/o     23.450  111.745   1309.08  4:32 19:26 11:59  14  53");
  EXPECT_EQ(second[17],
            " 6/30   181    w/o     23.185  111.456   1308.37  4:35 19:27 12: 1  14  51");
  // The first screen had days down to row 22; none may remain below the 30th.
  for (int r = 19; r <= 23; ++r) EXPECT_EQ(second[r - 1], "") << r;
  EXPECT_EQ(second[23], At(15, "Press Enter to continue"));
}

TEST_F(MonthTableTest, DailyRadiationWithTheMonthsSumAndAverage) {
  MonthTableReport(calc);
  ASSERT_EQ(Waits(), 4u);
  const auto first = Rows(2, 1, 24);
  EXPECT_EQ(first[0], kCoordinates);
  EXPECT_EQ(first[1], "┌─────────────────────────┬───────────────────────────┬─────────────────┐");
  EXPECT_EQ(first[2], "│        Julian DayLight │  E.T.           E.T.      │      E.T.       │");
  EXPECT_EQ(first[3], "│ mm/dd  Day    saving   │SolarRad.      SolarRad.   │      PAR        │");
  EXPECT_EQ(first[4], "├──────  ────── ─────────┼─< W/m² >── ──<MJ/m²-day>──┼── Mole/m²-day ──┤");
  EXPECT_EQ(first[5], "│  6/ 1   152    w/o     │  1314.37        40.855    │      71.696     │");
  EXPECT_EQ(first[22], At(15, "Press any key to continue"));

  // Starts at row 6, so last[0] is 18 June and last[3] is 21 June.
  const auto last = Rows(3, 6, 24);
  // 41.475 MJ/m2 on 21 June, as on the ground-level page; PAR 41.475 * 1.7549.
  EXPECT_EQ(last[3], "│  6/21   172    w/o     │  1309.08        41.475    │      72.785     │");
  EXPECT_EQ(last[12], "│  6/30   181    w/o     │  1308.37        41.306    │      72.487     │");
  EXPECT_EQ(last[13], "└─────────────────────────┴───────────────────────────┴─────────────────┘");
  EXPECT_EQ(last[14], "   Monthly ET solar Radiation  :         1239.387  MJ/m²-month");
  EXPECT_EQ(last[15], "   Average ET solar Radiation  :           41.313  MJ/m²-day");  // / 30
  EXPECT_EQ(last[18], At(15, "Press Enter to continue"));
}

TEST_F(MonthTableTest, FebruaryHasTwentyEightDaysWhateverTheDay) {
  calc.params.Month() = 2;
  calc.params.Day() = 29;
  Refresh();
  MonthTableReport(calc);
  ASSERT_EQ(Waits(), 4u);
  EXPECT_EQ(Cells(Wait(0), 6, 1, 14), " 2/ 1    32   ");
  EXPECT_EQ(Cells(Wait(1), 16, 1, 14), " 2/28    59   ");
  // A 29th row would stand here if the length of the month came from Day().
  EXPECT_EQ(Line(Wait(1), 17), "");
  EXPECT_EQ(Cells(Wait(3), 16, 1, 14), "│  2/28    59 ");
  EXPECT_EQ(Cells(Wait(3), 17, 1, 2), "└─");
  EXPECT_EQ(Cells(Wait(3), 19, 1, 30), "   Average ET solar Radiation ");
}

TEST_F(MonthTableTest, DaylightSavingDaysAreTagged) {
  calc.params.Month() = 4;
  calc.params.DstOn() = 1;  // from day 97, 7 April
  Refresh();
  MonthTableReport(calc);
  ASSERT_EQ(Waits(), 4u);
  // 6 and 7 April are neighbours on one screen, on either side of the change.
  EXPECT_EQ(Cells(Wait(0), 11, 1, 20), " 4/ 6    96    w/o  ");
  EXPECT_EQ(Cells(Wait(0), 12, 1, 20), " 4/ 7    97    w/   ");
  // An hour later on the clock: noon moves from 12:00 to 13:00.
  EXPECT_EQ(Cells(Wait(0), 11, 62, 5), "12: 0");
  EXPECT_EQ(Cells(Wait(0), 12, 62, 5), "13: 0");
  EXPECT_EQ(Cells(Wait(2), 12, 1, 22), "│  4/ 7    97    w/   ");
}

TEST_F(MonthTableTest, PolarMonthsRunToTheEnd) {
  calc.params.Lat() = 80;
  for (const float month : {6.0f, 12.0f}) {
    calc.params.Month() = month;
    Refresh();
    MonthTableReport(calc);
  }
  // Waits add up over both runs: June has 0 to 3, December 4 to 7.
  ASSERT_EQ(Waits(), 8u);
  // Sunrise twelve hours before noon, sunset twelve hours after it.
  EXPECT_EQ(Cells(Wait(1), 18, 1, 74),
            " 6/30   181    w/o     23.185  180.000   1308.37  0: 1 24: 1 12: 1  24   0");
  // December's days 18 to 31 take rows 6 to 19 and the frame closes on row 20, which puts the sum
  // on row 21.
  EXPECT_EQ(Cells(Wait(7), 21, 1, 62),
            "   Monthly ET solar Radiation  :            0.000  MJ/m²-month");
}

}  // namespace
}  // namespace orb::calc
