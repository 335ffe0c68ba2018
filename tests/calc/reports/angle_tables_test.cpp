#include <gtest/gtest.h>

#include "calc/report_angles.h"
#include "tests/calc/reports/report_fixture.h"

namespace orb::calc {
namespace {

using testing::At;
using testing::Cells;
using testing::Line;
using AngleTablesTest = testing::ReportTest;

// The delivered site on 21 June: noon 11:59, sunset hour angle 111.745 degrees, sunrise 4:32,
// sunset 19:26, 14 h 53 min. The numbers of this file's tables are those of
// docs/reference_values.py, a double-precision evaluation of the same formulas; the hour angles
// of 4:32 and 5:00 lie on a rounding edge (-111.875, -104.875) and print rounded away from zero.
TEST_F(AngleTablesTest, DaySummaryOfTheDeliveredDay) {
  AngleTablesReport(calc);
  ASSERT_EQ(Waits(), 3u);
  EXPECT_EQ(Rows(0, 9, 22),
            (std::vector<std::string>{
                At(7, "╒═════════════════════════════════════╤════════════════════════════╕"),
                At(7, "│  Local Latitude   :    40.50 degree │        Date:    6/21       │"),
                At(7, "│        Longitude  :    74.50 degree │ Julian date:    172        │"),
                At(7, "│  Std.  Longitude  :    75.00 degree │ w/o   daylight saving      │"),
                At(7, "╞═════════════════════════════════════╧════════════════════════════╡"),
                At(7, "│                                                                  │"),
                At(7, "│  Sun's declination angle :    0.4093 rad =    23.4498 degree     │"),
                At(7, "│  E.T. radiation on plane NORMAL to sun ray :   1309.08  W/m²     │"),
                At(7, "│  the Sun Set Hour Angle  :  111.745  degree                      │"),
                At(7, "│  Sun Rise at   <  4: 32>  Sun Set at < 19: 26>, local time       │"),
                At(7, "│  Solar Noon at < 11: 59>  Day Length :  14 hrs 53 min            │"),
                At(7, "│                                                                  │"),
                At(7, "╘══════════════════════════════════════════════════════════════════╛"),
                At(25, " Press Enter to continue"),
            }));
  // The stop blinks and is wiped after its key.
  EXPECT_EQ(Wait(0).at(22, 26).attr, platform::MakeAttribute(31, 0));
  EXPECT_EQ(Line(Wait(1), 22).find("Press"), std::string::npos);
}

TEST_F(AngleTablesTest, SolarAnglesFromSunriseToSunset) {
  AngleTablesReport(calc);
  ASSERT_EQ(Waits(), 3u);
  const auto page = Rows(1, 1, 24);
  EXPECT_EQ(page[0], At(10, "┌─────┬───────┬────────┐┌──── S O L A R   A N G L E  ─────┐"));
  EXPECT_EQ(page[3], At(10, "├─────┼───────┼────────┤├──────────┼──────────┼───────────┤"));
  EXPECT_EQ(page[4], At(10, "│ 432 │  4:32 │ -111.88││   90.00° │ -121.64° │     0.00° │"));
  EXPECT_EQ(page[5], At(10, "│ 500 │  5: 0 │ -104.88││   85.45° │ -117.19° │     4.55° │"));
  EXPECT_EQ(page[12], At(10, "│1200 │ 12: 0 │    0.13││   17.05° │    0.48° │    72.95° │"));
  EXPECT_EQ(page[20], At(10, "│1926 │ 19:26 │  111.63││   89.92° │  121.48° │     0.08° │"));
  EXPECT_EQ(page[21], At(10, "└─────┴───────┴────────┘└──────────┴──────────┴───────────┘"));
  EXPECT_EQ(page[22], "");
  EXPECT_EQ(page[23], At(27, "Press Enter to continue"));
}

TEST_F(AngleTablesTest, IncidencePageWithThePlaneBox) {
  calc.params.Tilt() = 30;
  calc.params.SurfAz() = -15;
  AngleTablesReport(calc);
  ASSERT_EQ(Waits(), 3u);
  const auto& s = Wait(2);
  EXPECT_EQ(Line(s, 1),
            At(5, "┌─────┬───────┬────────┐┌─── A N G L E    OF  INCIDENCE ───┐ ╔═════════════╗"));
  EXPECT_EQ(Line(s, 2),
            At(5, "│Local│ Solar │ Hour   ││ HORIZONTAL │ VERTICAL │  TILTED  │ ║ The TILTED  ║"));
  EXPECT_EQ(Line(s, 3),
            At(5, "│Time │ Time  │ Angle  ││   PLANE    │  PLANE   │  PLANE   │ ║ ANGLE of    ║"));
  EXPECT_EQ(Line(s, 4),
            At(5, "├─────┼───────┼────────┤├────────────┼──────────┼──────────┤ ║ the Tilted  ║"));
  EXPECT_EQ(Cells(s, 6, 66, 15), "║     30.00°  ║");
  EXPECT_EQ(Cells(s, 7, 66, 15), "╠═════════════╣");
  EXPECT_EQ(Cells(s, 16, 66, 15), "║    -15.00°  ║");
  EXPECT_EQ(Cells(s, 17, 66, 15), "╚═════════════╝");
  // Same hours as the first page; the zenith is the incidence on the horizontal plane.
  EXPECT_EQ(Cells(s, 13, 5, 35), "│1200 │ 12: 0 │    0.13││    17.05°");
  EXPECT_EQ(Cells(s, 22, 5, 60), "└─────┴───────┴────────┘└────────────┴──────────┴──────────┘");
  EXPECT_EQ(Line(s, 24), At(27, "Press Enter to continue"));
}

// 80 degrees north in June: 24 hours of sun, rows -41 (sunrise at 23:59 the day before) to
// 2359, 26 rows, one "see more" stop per page.
TEST_F(AngleTablesTest, PolarDayNeedsOneMoreScreenPerPage) {
  calc.params.Lat() = 80;
  Refresh();
  AngleTablesReport(calc);
  ASSERT_EQ(Waits(), 5u);
  EXPECT_EQ(Cells(Wait(0), 19, 10, 52), "Solar Noon at < 11: 59>  Day Length :  24 hrs  0 min");

  const auto& first = Wait(1);
  EXPECT_EQ(Cells(first, 5, 10, 14), "│ -41 │ -1:59 ");
  EXPECT_EQ(Cells(first, 23, 10, 6), "│1700 ");
  EXPECT_EQ(Line(first, 24), At(27, "Press Enter to see more"));
  const auto& more = Wait(2);
  for (int r = 5; r <= 7; ++r) EXPECT_EQ(Line(more, r), "") << r;
  EXPECT_EQ(Cells(more, 8, 10, 6), "│1800 ");  // row 19 at screen row 8
  EXPECT_EQ(Cells(more, 14, 10, 14), "│2359 │ 23:59 ");
  EXPECT_EQ(Line(more, 15), At(10, "└─────┴───────┴────────┘└──────────┴──────────┴───────────┘"));
  EXPECT_EQ(Line(more, 23), "");
  EXPECT_EQ(Line(more, 24), At(27, "Press Enter to continue"));

  EXPECT_EQ(Line(Wait(3), 24), At(27, "Press Enter to see more"));
  const auto& incidence = Wait(4);
  EXPECT_EQ(Line(incidence, 5), At(66, "║ Plane is    ║"));  // the side box stays whole
  EXPECT_EQ(Line(incidence, 6), At(66, "║     45.00°  ║"));
  EXPECT_EQ(Cells(incidence, 8, 5, 6), "│1800 ");
  EXPECT_EQ(Cells(incidence, 15, 5, 60),
            "└─────┴───────┴────────┘└────────────┴──────────┴──────────┘");
  EXPECT_EQ(Line(incidence, 23), "");
}

// In December the sun stays below the horizon: sunrise, sunset and noon fall together and the
// tables hold just those two rows.
TEST_F(AngleTablesTest, PolarNightShowsSunriseAndSunsetOnly) {
  calc.params.Lat() = 80;
  calc.params.Month() = 12;
  Refresh();
  AngleTablesReport(calc);
  ASSERT_EQ(Waits(), 3u);
  EXPECT_EQ(Cells(Wait(0), 17, 10, 42), "the Sun Set Hour Angle  :    0.000  degree");
  EXPECT_EQ(Cells(Wait(0), 18, 10, 57),
            "Sun Rise at   < 11: 56>  Sun Set at < 11: 56>, local time");
  EXPECT_EQ(Cells(Wait(1), 5, 10, 6), "│1156 ");
  EXPECT_EQ(Cells(Wait(1), 6, 10, 6), "│1156 ");
  EXPECT_EQ(Cells(Wait(1), 7, 10, 2), "└─");
}

TEST_F(AngleTablesTest, RejectedDateIsReportedAndGivesDayZero) {
  calc.params.Day() = 31;  // 31 June
  Refresh();
  AngleTablesReport(calc);
  ASSERT_EQ(Waits(), 4u);
  EXPECT_EQ(Line(Wait(0), 23), At(8, "Error entry, no such day in this month  █"));
  EXPECT_EQ(Cells(Wait(1), 11, 10, 56), "      Longitude  :    74.50 degree │ Julian date:      0");
  EXPECT_EQ(Line(Wait(1), 23), "");  // the notice is gone under the summary
}

}  // namespace
}  // namespace orb::calc
