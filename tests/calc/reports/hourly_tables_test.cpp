#include "calc/hourly_tables.h"

#include <gtest/gtest.h>

#include "params/param_file.h"
#include "tests/calc/reports/report_fixture.h"
#include "tests/support/temp_dir.h"

namespace orb::calc {
namespace {

using testing::At;
using testing::Cells;
using testing::Line;
using HourlyTablesTest = testing::ReportTest;

// The end times (hhmm) of the rows of one column that carry the time-frame mark.
std::vector<std::string> MarkedEnds(const platform::TextScreen& s, int col, int first, int last) {
  std::vector<std::string> ends;
  for (int r = first; r <= last; ++r) {
    if (Cells(s, r, col + 36, 2) == "**") ends.push_back(Cells(s, r, col + 6, 4));
  }
  return ends;
}

// The delivered day. The hourly values, their shares and the box are those of
// docs/reference_values.py (a double-precision evaluation of the same formulas) to the printed
// digit.
TEST_F(HourlyTablesTest, HorizontalPlaneHourByHourWithItsBox) {
  HourlyTablesReport(calc);
  ASSERT_EQ(Waits(), 4u);  // the summary and one stop per plane
  const std::vector<std::string> page = {
      "╒═════════╤════════════════════════╤══╕       ╔══════════════════════════════╗",
      "│LocalTime│ HORIZONTAL____PLANE    │ M│       ║ E.T. solar insolation on the ║",
      "│from  to │ ET.radiant    ET.PAR   │ a│       ║ Horizontal plane, in <MJ/m²> ║",
      "│hhmm hhmm│    MJ/m²      mole/m²  │ r│       ║  Wave Band TimeFrame  Values ║",
      "│════ ════├────────────── ─────────┤ k│       ╠═ ═════════ ═════════ ════════╣",
      "│ 432- 500│   0.09   0.2%    0.15  │  │       ║1. Total     Total▀     41.48 ║",
      "│ 500- 600│   0.80   1.9%    1.40  │  │       ║2. Total     Total▒     41.48 ║",
      "│ 600- 700│   1.65   4.0%    2.90  │  │       ║3. Total     Assig.«    32.38 ║",
      "│ 700- 800│   2.48   6.0%    4.35  │  │       ║4. Assig.»   Total      30.17 ║",
      "│ 800- 900│   3.22   7.8%    5.65  │  │       ║5. Assig.    Assig.     23.55 ║",
      "│ 900-1000│   3.82   9.2%    6.71  │**│       ║6. 300-1100  Total      30.17 ║",
      "│1000-1100│   4.25  10.2%    7.46  │**│       ║7. 400- 700  Total      15.82 ║",
      "│1100-1200│   4.47  10.8%    7.84  │**│       ║8. 400- 700  Total   (  72.78)║",
      "│1200-1300│   4.47  10.8%    7.84  │**│       ╟══════════════════════════════╢",
      "│1300-1400│   4.24  10.2%    7.45  │**│       ║9. Ratio  :  3/1 =   78.07 %  ║",
      "│1400-1500│   3.81   9.2%    6.69  │**│       ║A. Ratio  :  5/1 =   56.79 %  ║",
      "│1500-1600│   3.21   7.7%    5.63  │**│       ╟──────────────────────────────╢",
      "│1600-1700│   2.47   5.9%    4.33  │**│       ║ Total▀  : sum of hourly cal. ║",
      "│1700-1800│   1.64   4.0%    2.88  │**│       ║ Total▒  : direct calculation ║",
      "│1800-1900│   0.78   1.9%    1.37  │  │       ║ Assig.« :  9:00 to 18:00     ║",
      "│1900-1926│   0.08   0.2%    0.14  │  │       ║ Assig.» :  300  to 1100 nm   ║",
      "╘═════════╧════════════════════════╧══╛       ║ (....)  :  in mole/m²        ║",
      At(47, "╙──────────────────────────────╜"),
      At(27, "Press Enter to continue"),
  };
  EXPECT_EQ(Rows(1, 1, 24), page);
  const auto& s = Wait(1);
  EXPECT_EQ(s.at(2, 2).attr, platform::MakeAttribute(10, 0));  // Colr(2) on Colr(0)
  EXPECT_EQ(s.at(3, 2).attr, platform::MakeAttribute(10, 0));
  EXPECT_EQ(s.at(4, 2).attr, platform::MakeAttribute(11, 0));  // Colr(3) on Colr(0)
  EXPECT_EQ(s.at(3, 48).attr, platform::MakeAttribute(10, 0));
  EXPECT_EQ(calc.params.TfStart(), 9.0f);  // inside the day: not moved
  EXPECT_EQ(calc.params.TfEnd(), 18.0f);
}

TEST_F(HourlyTablesTest, VerticalAndTiltedHeadsCarryTheirAngles) {
  calc.params.SurfAz() = -20;
  HourlyTablesReport(calc);
  ASSERT_EQ(Waits(), 4u);
  EXPECT_EQ(Cells(Wait(2), 2, 1, 39), "│LocalTime│ VERTICAL.Pl w/Ac=-20.0°│ M│");
  EXPECT_EQ(Cells(Wait(2), 3, 47, 32), "║   Vertical plane, in <MJ/m²> ║");
  EXPECT_EQ(Wait(2).at(2, 2).attr, platform::MakeAttribute(12, 0));
  EXPECT_EQ(Cells(Wait(3), 2, 1, 39), "│LocalTime│ TILTed 45.0°w/Ac=-20.0°│ M│");
  EXPECT_EQ(Cells(Wait(3), 3, 47, 32), "║  TILTED    plane, in <MJ/m²> ║");
  EXPECT_EQ(Wait(3).at(2, 2).attr, platform::MakeAttribute(14, 0));
  // The integrals take the planes as facing the equator: the daily value stays the same.
  EXPECT_EQ(Cells(Wait(3), 7, 47, 32), "║2. Total     Total▒     31.18 ║");
}

TEST_F(HourlyTablesTest, HoursAreMarkedByTheirEndTime) {
  struct Case {
    float TfStart, TfEnd;
    std::vector<std::string> ends;
  } cases[] = {
      {9, 18, {"1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800"}},
      {12, 14, {"1300", "1400"}},
      {15, 15, {}},
  };
  for (const Case& c : cases) {
    calc.params.TfStart() = c.TfStart;
    calc.params.TfEnd() = c.TfEnd;
    const size_t first = Waits();
    HourlyTablesReport(calc);
    ASSERT_EQ(Waits(), first + 4);
    for (size_t plane = 1; plane <= 3; ++plane) {
      EXPECT_EQ(MarkedEnds(Wait(first + plane), 1, 6, 21), c.ends) << c.TfStart << " " << plane;
    }
  }
}

TEST_F(HourlyTablesTest, TimeFrameOutsideTheDayIsMovedToSunriseAndSunsetAndSaved) {
  calc.params.TfStart() = 3;
  calc.params.TfEnd() = 22;
  HourlyTablesReport(calc);
  ASSERT_EQ(Waits(), 4u);
  // Sunrise at 4:32 and sunset at 19:26: the frame becomes 4 to 19.
  EXPECT_EQ(calc.params.TfStart(), 4.0f);
  EXPECT_EQ(calc.params.TfEnd(), 19.0f);
  const auto& s = Wait(1);
  EXPECT_EQ(Cells(s, 20, 47, 32), "║ Assig.« :  4:00 to 19:00     ║");
  const std::vector<std::string> ends = {"500",  "600",  "700",  "800",  "900",
                                         "1000", "1100", "1200", "1300", "1400",
                                         "1500", "1600", "1700", "1800", "1900"};
  std::vector<std::string> marked = MarkedEnds(s, 1, 6, 21);
  for (auto& end : marked) end.erase(0, end.find_first_not_of(' '));
  EXPECT_EQ(marked, ends);  // the partial hour up to sunset ends after 19:00
  EXPECT_EQ(Cells(s, 8, 47, 32), "║3. Total     Assig.«    41.40 ║");

  orb::testing::TempDir dir;
  params::ParamSave(dir.File("orb.dft"), calc.params);
  const std::string file = orb::testing::ReadFile(dir.File("orb.dft"));
  EXPECT_NE(file.find("\r\n 4 \r\n 19 \r\n"), std::string::npos) << file;
}

// A standard longitude far from the site puts the whole day on the clock before midnight (400)
// or at an hour beyond any clock (65536); the frame follows the day only as far as the wave-band
// form allows, which lets no frame start or end before hour 0.
struct FarStandardLongitude {
  float Lst, TfStart, TfEnd;
};
struct TimeFrameClipTest : testing::ReportTest,
                           ::testing::WithParamInterface<FarStandardLongitude> {};

TEST_P(TimeFrameClipTest, NoFurtherThanTheFormAllows) {
  const FarStandardLongitude c = GetParam();
  calc.params.Lst() = c.Lst;
  Refresh();
  HourlyTablesReport(calc);
  EXPECT_EQ(calc.params.TfStart(), c.TfStart);
  EXPECT_EQ(calc.params.TfEnd(), c.TfEnd);
}

INSTANTIATE_TEST_SUITE_P(HourlyTables, TimeFrameClipTest,
                         ::testing::Values(FarStandardLongitude{400, 9, 0},
                                           FarStandardLongitude{65536, 9, 0}));

// 80 degrees north in June: 25 hour rows, 17 in the left column and 8 in the right one; the
// box follows on a screen of its own. The sum of the hours (44.316) and the daily integral
// (44.326) are those of docs/reference_values.py.
TEST_F(HourlyTablesTest, PolarDayFillsTwoColumns) {
  calc.params.Lat() = 80;
  Refresh();
  HourlyTablesReport(calc);
  ASSERT_EQ(Waits(), 7u);
  const auto& s = Wait(1);
  EXPECT_EQ(Line(s, 1),
            "╒═════════╤════════════════════════╤══╕ ╒═════════╤════════════════════════╤══╕");
  EXPECT_EQ(Line(s, 2),
            "│LocalTime│ HORIZONTAL____PLANE    │ M│ │LocalTime│ HORIZONTAL____PLANE    │ M│");
  EXPECT_EQ(Line(s, 5),
            "│════ ════├────────────── ─────────┤ k│ │════ ════├────────────── ─────────┤ k│");
  EXPECT_EQ(Cells(s, 6, 1, 11), "│ -41-   0│");
  EXPECT_EQ(Cells(s, 22, 1, 11), "│1500-1600│");
  EXPECT_EQ(Cells(s, 6, 41, 11), "│1600-1700│");
  EXPECT_EQ(Cells(s, 13, 41, 11), "│2300-2359│");
  EXPECT_EQ(Cells(s, 14, 41, 39), "╘═════════╧════════════════════════╧══╛");
  EXPECT_EQ(Line(s, 24), At(27, "Press Enter to continue"));
  EXPECT_EQ(MarkedEnds(s, 41, 6, 13), (std::vector<std::string>{"1700", "1800"}));

  const auto& box = Wait(2);
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(Line(box, r).substr(0, 46), std::string(46, ' ')) << r;
  EXPECT_EQ(Line(box, 6), At(47, "║1. Total     Total▀     44.32 ║"));
  EXPECT_EQ(Line(box, 7), At(47, "║2. Total     Total▒     44.33 ║"));
  EXPECT_EQ(Line(box, 24), At(27, "Press Enter to continue"));

  EXPECT_EQ(Cells(Wait(3), 2, 1, 39), "│LocalTime│ VERTICAL.Pl w/Ac=  0.0°│ M│");
  EXPECT_EQ(Cells(Wait(3), 2, 41, 39), "│LocalTime│ VERTICAL.Pl w/Ac=  0.0°│ M│");
  EXPECT_EQ(Cells(Wait(5), 2, 41, 39), "│LocalTime│ TILTed 45.0°w/Ac=  0.0°│ M│");
  EXPECT_EQ(calc.params.TfStart(), 9.0f);
  EXPECT_EQ(calc.params.TfEnd(), 18.0f);
}

// In the polar night sunrise and sunset fall in the same minute: no hour rows, zero sums, and
// no ratios to show; the time frame is left alone.
TEST_F(HourlyTablesTest, PolarNightHasNoHourRows) {
  calc.params.Lat() = 80;
  calc.params.Month() = 12;
  Refresh();
  HourlyTablesReport(calc);
  ASSERT_EQ(Waits(), 4u);
  for (size_t plane = 1; plane <= 3; ++plane) {
    const auto& s = Wait(plane);
    EXPECT_EQ(Cells(s, 6, 1, 39), std::string(39, ' ')) << plane;
    EXPECT_EQ(Cells(s, 7, 1, 39), "╘═════════╧════════════════════════╧══╛") << plane;
    EXPECT_EQ(Cells(s, 6, 47, 32), "║1. Total     Total▀      0.00 ║") << plane;
    EXPECT_EQ(Cells(s, 7, 47, 32), "║2. Total     Total▒      0.00 ║") << plane;
    EXPECT_EQ(Cells(s, 15, 47, 32), "║                              ║") << plane;
    EXPECT_EQ(Cells(s, 16, 47, 32), "║                              ║") << plane;
  }
  EXPECT_EQ(calc.params.TfStart(), 9.0f);
  EXPECT_EQ(calc.params.TfEnd(), 18.0f);
}

}  // namespace
}  // namespace orb::calc
