/*
 * Runs the ground-level report with a set of parameters and queued keys, then compares the screens
 * kept at its waits for a key with expected text, colours and numbers. The waits come in a fixed
 * order: the day summary, one for each key of the dialogue's answers, the dialogue's stop, then
 * the horizontal, vertical and tilted pages, each taking two screens when its hours overflow. A
 * longer answer therefore shifts the index of each later screen, and the tests check Waits()
 * before they index into it. Parameters are changed and refreshed, and keys queued, before the
 * report is called.
 */
#include <gtest/gtest.h>

#include "calc/ground_level_report.h"
#include "runtime/number_value.h"
#include "tests/calc/reports/report_fixture.h"

namespace orb::calc {
namespace {

using testing::At;
using testing::Cells;
using testing::Line;

using GroundLevelReportTest = testing::ReportTest;

// Columns of the energy fields, in the hour rows and the sums row alike.
constexpr int kDirect = 17, kDiffuse = 25, kReflect = 33, kTotal = 42, kPar = 67;

// The value of the number field that starts at (row, col), n cells wide.
float ValueAt(const platform::TextScreen& s, int row, int col, int n) {
  // Reads the number back from the screen's text, so the result carries the rounding of the
  // printed digits and comparisons need a tolerance.
  return runtime::Val(Cells(s, row, col, n));
}

// No key is queued here, so each question takes one wait and the count is 1 + 1 + 1 + 1 + 3 = 7.
// The other tests count from this base and add the keys they type.
TEST_F(GroundLevelReportTest, EmptyAnswersKeepTheDefaults) {
  GroundLevelReport(calc);
  // Summary, the two answers, the dialogue's stop, three planes.
  ASSERT_EQ(Waits(), 7u);
  const auto& ask = Wait(1);
  EXPECT_EQ(Line(ask, 1), At(10, "         ░▒▓░▒▓ Daily Clearness Index ░▒▓░▒▓"));
  EXPECT_EQ(Line(ask, 2), At(10, "░▒▓ 1: very clear day ░▒▓ 0: very cloudy ░▒▓ 0.75: default ░▒▓"));
  EXPECT_EQ(ask.at(2, 1).attr, platform::MakeAttribute(15, 12));  // Colr(7) on Colr(4)
  EXPECT_EQ(Line(ask, 4), At(10, "Please enter the Daily Clearness Index value."));
  EXPECT_EQ(Line(ask, 5), At(10, "If unknown, enter ? for next option : ?"));
  EXPECT_EQ(ask.at(5, 10).attr, platform::MakeAttribute(11, 0));

  // Rows 7 and 10 hold the accepted answers. ReportScreenRows reads the same two rows from the
  // last dialogue screen, so moving them here means moving them there too.
  const std::vector<std::string> dialogue_end = {
      At(23, "Daily Clearness Index : 0.75"),
      "",
      "",
      At(28, "Reflectance :   0.20"),
      "",
      "",
      "",
      At(13, "  Reflectance (albedo) of vegatation and soils"),
      At(13, "┌──────────────────┬───────────────────────────┐"),
      At(13, "│ Grass:      0.24 │ Deciduous woodland:  0.18 │"),
      At(13, "│ Wheat:      0.26 │ Coniferous woodland: 0.16 │"),
      At(13, "│ Maize:      0.22 │ Swamp forest:        0.12 │"),
      At(13, "│ Pineapple:  0.15 │ Open water:          0.04 │"),
      At(13, "│ Sugar cane: 0.15 │ dry soil:            0.32 │"),
      At(13, "│                  │ Snow covered soil:   0.7  │"),
      At(13, "└──────────────────┴───────────────────────────┘"),
      "",
      At(27, "Press Enter to continue"),
  };
  EXPECT_EQ(Rows(3, 7, 24), dialogue_end);
  EXPECT_EQ(Line(Wait(2), 10), At(13, "Reflectance : (0.7: snow covered, 0.2 default) :  ?"));

  // The horizontal page, every digit as docs/reference_values.py gives it (a double-precision
  // evaluation of the same formulas).
  const std::vector<std::string> horizontal = {
      "│ Date:  6/21 «««« Horizontal Plane »»»»   Hourly data at GROUND  LEVEL     │",
      "│ Azimuth:   0.00°  Clearness Index: 0.75  Diffuse trans. coefficient: 0.19 │",
      "│ Daily E.T. Solar radiation on Horizontal plane is   41.475  MJ/m²-day     │",
      "┌─────────────┬────────────────────────┬──────────┬─────────────┬───────────┐",
      "│ Solar Time  │ Direct |Diffuse|Reflect│  Total   │  Rt  |  Rd  │   PAR     │",
      "├─────────────┼────────|───────|───────┼──────────┼──────|──────┼─ Mole/m²──┤",
      "│ 4:30 -  5:30│   0.096|  0.128|  0.000│    0.224 │ 0.007| 0.016│    0.464  │",
      "│ 5:30 -  6:30│   0.358|  0.272|  0.000│    0.629 │ 0.020| 0.035│    1.303  │",
      "│ 6:30 -  7:30│   0.823|  0.422|  0.000│    1.245 │ 0.040| 0.054│    2.578  │",
      "│ 7:30 -  8:30│   1.388|  0.568|  0.000│    1.956 │ 0.063| 0.073│    4.048  │",
      "│ 8:30 -  9:30│   1.948|  0.697|  0.000│    2.645 │ 0.085| 0.089│    5.474  │",
      "│ 9:30 - 10:30│   2.398|  0.797|  0.000│    3.196 │ 0.103| 0.102│    6.614  │",
      "│10:30 - 11:30│   2.634|  0.858|  0.000│    3.492 │ 0.112| 0.110│    7.229  │",
      "│11:30 - 12:30│   2.552|  0.867|  0.000│    3.418 │ 0.110| 0.111│    7.076  │",
      "│12:30 - 13:30│   2.634|  0.858|  0.000│    3.492 │ 0.112| 0.110│    7.229  │",
      "│13:30 - 14:30│   2.398|  0.797|  0.000│    3.196 │ 0.103| 0.102│    6.614  │",
      "│14:30 - 15:30│   1.948|  0.697|  0.000│    2.645 │ 0.085| 0.089│    5.474  │",
      "│15:30 - 16:30│   1.388|  0.568|  0.000│    1.956 │ 0.063| 0.073│    4.048  │",
      "│16:30 - 17:30│   0.823|  0.422|  0.000│    1.245 │ 0.040| 0.054│    2.578  │",
      "│17:30 - 18:30│   0.358|  0.272|  0.000│    0.629 │ 0.020| 0.035│    1.303  │",
      "│18:30 - 19:30│   0.096|  0.128|  0.000│    0.224 │ 0.007| 0.016│    0.464  │",
      "├─────────────┴────────────────────────┼──────────┼─────────────┴───────────┤",
      "│   MJ/m²-day :  21.843   8.350   0.000│   30.193 │  Mole/m²-day:   62.497  │",
      At(27, "Press Enter to continue"),
  };
  // The shares are not taken of the printed sums. Rt fits the hour's total over 0.75 * 41.475 =
  // 31.106, as in 3.492 / 31.106 = 0.112, while over the sum 30.193 it would be 0.116. Rd fits the
  // diffuse part over 0.1883 * 41.475 = 7.81, as in 0.867 / 7.81 = 0.111. The direct column is the
  // total less the diffuse: 3.492 - 0.858 = 2.634.
  EXPECT_EQ(Rows(4, 1, 24), horizontal);
  EXPECT_EQ(Wait(4).at(1, 3).attr, platform::MakeAttribute(10, 0));  // Colr(2): horizontal
  EXPECT_EQ(Wait(4).at(2, 3).attr, platform::MakeAttribute(11, 0));
}

// Checks the sums row against the hour rows as printed, on all three pages. It relies on each page
// having 15 hour rows, 7 to 21, with a rule on row 22 and the sums on row 23.
TEST_F(GroundLevelReportTest, DailySumsAddUpTheRowsOnEveryPlane) {
  GroundLevelReport(calc);
  ASSERT_EQ(Waits(), 7u);
  const char* titles[] = {"Horizontal Plane", "Vertical   Plane", "Tilted     45.0°"};
  for (int plane = 0; plane < 3; ++plane) {
    const auto& s = Wait(4 + static_cast<size_t>(plane));
    EXPECT_EQ(Cells(s, 1, 20, 16), titles[plane]);
    // The second row is the same on every plane, since the coefficient depends on the clearness
    // index alone: 0.75 * 0.31 + sin(3.465) * 0.139 = 0.188, printed 0.19.
    EXPECT_EQ(Cells(s, 2, 1, 77),
              "│ Azimuth:   0.00°  Clearness Index: 0.75  Diffuse trans. coefficient: 0.19 │");
    float direct = 0, diffuse = 0, reflect = 0, total = 0, par = 0;
    for (int r = 7; r <= 21; ++r) {
      direct += ValueAt(s, r, kDirect, 7);
      diffuse += ValueAt(s, r, kDiffuse, 7);
      reflect += ValueAt(s, r, kReflect, 7);
      total += ValueAt(s, r, kTotal, 8);
      par += ValueAt(s, r, kPar, 8);
    }
    // Each printed value is off by 0.0005 at most: 15 rows.
    EXPECT_NEAR(ValueAt(s, 23, kDirect, 7), direct, 0.008f) << plane;
    // The tolerance is 15 * 0.0005 = 0.0075 for the rows plus 0.0005 for the printed sum itself,
    // 0.008 in all. A page with more rows would need a wider one.
    EXPECT_NEAR(ValueAt(s, 23, kDiffuse, 7), diffuse, 0.008f) << plane;
    EXPECT_NEAR(ValueAt(s, 23, kReflect, 7), reflect, 0.008f) << plane;
    EXPECT_NEAR(ValueAt(s, 23, kTotal, 8), total, 0.008f) << plane;
    EXPECT_NEAR(ValueAt(s, 23, kPar, 8), par, 0.008f) << plane;
    // Four printed values take part, each off by up to 0.0005, hence 0.002.
    EXPECT_NEAR(
        ValueAt(s, 23, kTotal, 8),
        ValueAt(s, 23, kDirect, 7) + ValueAt(s, 23, kDiffuse, 7) + ValueAt(s, 23, kReflect, 7),
        0.002f)
        << plane;
  }
  // 7.169017 and 31.180497 by docs/reference_values.py; the latter's 7-digit text 31.18050
  // prints 31.181.
  EXPECT_EQ(Cells(Wait(5), 3, 1, 77),
            "│ Daily E.T. Solar radiation on Vertical   plane is    7.169  MJ/m²-day     │");
  EXPECT_EQ(Cells(Wait(6), 3, 1, 77),
            "│ Daily E.T. Solar radiation on Tilted 45.00° plane is   31.181  MJ/m²-day  │");
  EXPECT_EQ(Wait(5).at(1, 3).attr, platform::MakeAttribute(12, 0));  // Colr(4): vertical
  EXPECT_EQ(Wait(6).at(1, 3).attr, platform::MakeAttribute(14, 0));  // Colr(6): tilted
  // The tilted plane sees the ground.
  EXPECT_GT(ValueAt(Wait(6), 23, kReflect, 7), 0.0f);
}

TEST_F(GroundLevelReportTest, HourAnglesOfTheSplitKeepTheirDegreeFactor) {
  // On 3 January the tilted plane's first and last hours show 1.118; with the pi of fnrad in
  // the hour angles they would show 1.119.
  calc.params.Month() = 1;
  calc.params.Day() = 3;
  // The refresh comes after the parameter changes and before the report, as ScreenRows makes its
  // working copies only once the parameters are set.
  Refresh();
  GroundLevelReport(calc);
  ASSERT_EQ(Waits(), 7u);
  const auto& tilted = Wait(6);
  // Stops the test if this is not the tilted page, before digits are read from fixed places on it.
  ASSERT_EQ(Cells(tilted, 1, 20, 16), "Tilted     45.0°");
  // Compared as text, because the last printed digit is what tells the two results apart. Rows 7
  // and 15 are the first and last of nine hours, which lie evenly about noon and so show the same
  // total.
  EXPECT_EQ(Cells(tilted, 7, kTotal, 8), "   1.118");
  EXPECT_EQ(Cells(tilted, 15, kTotal, 8), "   1.118");
}

TEST_F(GroundLevelReportTest, UnknownIndexComesFromTheMeasuredRadiation) {
  // The summary takes the first key. Without this one it would use up the question mark meant for
  // the clearness question.
  recorder.Type("\r");  // the day summary
  recorder.Answer("?");
  recorder.Answer("30");
  GroundLevelReport(calc);
  // One wait for the summary, two for the question mark and Enter, three for 30 and Enter, one for
  // the reflectance, one for the stop and three for the planes.
  ASSERT_EQ(Waits(), 11u);
  const auto& ask = Wait(3);  // waiting for the radiation at ground level
  EXPECT_EQ(Line(ask, 4), At(10, "Clearness Index UNKNOWN, please enter Solar Radiation data"));
  // The old prompt's text must be gone from row 5, while its first cell has the colours 15 on 12,
  // so text and colour are checked apart.
  EXPECT_EQ(Line(ask, 5), "");
  EXPECT_EQ(ask.at(5, 1).attr, platform::MakeAttribute(15, 12));
  EXPECT_EQ(Line(ask, 7), At(10, "Daily Solar Radiation at E.T. Level is  41.475 MJ/m²-day"));
  EXPECT_EQ(Line(ask, 8), At(10, "If still UNKNOWN, press Enter to continue."));
  EXPECT_EQ(Line(ask, 10), At(10, "Daily Solar Radiation at Ground Level :"));
  EXPECT_EQ(Line(ask, 11), "?");
  // 30 / 41.475
  EXPECT_EQ(Line(Wait(7), 7), At(23, "Daily Clearness Index : 0.72"));
  // The radiation question stood on this row and must leave nothing behind at the dialogue's end.
  EXPECT_EQ(Line(Wait(7), 11), "");
  // 0.7233 * 0.31 + sin(3.342) * 0.139 = 0.1966
  EXPECT_EQ(Cells(Wait(8), 2, 1, 77),
            "│ Azimuth:   0.00°  Clearness Index: 0.72  Diffuse trans. coefficient: 0.20 │");
}

TEST_F(GroundLevelReportTest, AnswersOutsideZeroToOneAreAskedAgain) {
  recorder.Type("\r");  // the day summary
  recorder.Answer("1.5");
  recorder.Answer("-0.1");
  recorder.Answer("0.5");
  recorder.Answer("2");
  recorder.Answer("0.7");
  GroundLevelReport(calc);
  // Clearness asked three times, reflectance twice, one wait per key.
  ASSERT_EQ(Waits(), 1u + 4 + 5 + 4 + 2 + 4 + 1 + 3);
  // Asked again, the question shows no trace of the refused answer.
  EXPECT_EQ(Line(Wait(4), 5), At(10, "If unknown, enter ? for next option : ? 1.5"));
  // Waits 1 to 4 belong to the three characters of 1.5 and its Enter. Wait 4 thus still shows the
  // refused answer, and wait 5 is the first of the second asking.
  EXPECT_EQ(Line(Wait(5), 5), At(10, "If unknown, enter ? for next option : ?"));
  EXPECT_EQ(Line(Wait(16), 10), At(13, "Reflectance : (0.7: snow covered, 0.2 default) :  ?"));
  // The clearness keys end at wait 13 and the reflectance keys at wait 19, so the dialogue's stop
  // is wait 20 and the horizontal page wait 21.
  const auto& end = Wait(20);
  EXPECT_EQ(Line(end, 7), At(23, "Daily Clearness Index : 0.50"));
  EXPECT_EQ(Line(end, 10), At(28, "Reflectance :   0.70"));
  // 0.5 * 0.31 + sin(2.31) * 0.139 = 0.2609
  EXPECT_EQ(Cells(Wait(21), 2, 1, 77),
            "│ Azimuth:   0.00°  Clearness Index: 0.50  Diffuse trans. coefficient: 0.26 │");
}

TEST_F(GroundLevelReportTest, TextThatIsNoNumberCountsAsZero) {
  recorder.Type("\r");  // the day summary
  recorder.Answer("cloudy");
  GroundLevelReport(calc);
  // Six letters and Enter make seven waits: 1 + 7 + 1 + 1 + 3 = 13. The zero lies within the
  // range, so the question is not asked again, which would add waits.
  ASSERT_EQ(Waits(), 13u);
  EXPECT_EQ(Line(Wait(9), 7), At(23, "Daily Clearness Index : 0.00"));
  // Kt 0 is taken as 0.0001: a coefficient of almost nothing, and a day's global radiation of
  // 0.004 MJ that is nearly all diffuse.
  EXPECT_EQ(Cells(Wait(10), 2, 1, 77),
            "│ Azimuth:   0.00°  Clearness Index: 0.00  Diffuse trans. coefficient: 0.00 │");
  // 0.0001 * 41.475 = 0.0041, printed 0.004.
  EXPECT_EQ(Cells(Wait(10), 23, 1, 77),
            "│   MJ/m²-day :   0.000   0.004   0.000│    0.004 │  Mole/m²-day:    0.008  │");
}

// 50 degrees north in June: 16.3 hours round to 16 rows, which fill the screen to row 22; the
// closing lines go to the next screenful rather than under the stop on row 24. The sums are
// those of docs/reference_values.py.
TEST_F(GroundLevelReportTest, SixteenHoursFillTheFirstScreen) {
  calc.params.Lat() = 50;
  Refresh();
  GroundLevelReport(calc);
  // Each plane now takes two screens, so 4 + 3 * 2 = 10.
  ASSERT_EQ(Waits(), 10u);
  const auto& full = Wait(4);
  // The hour rows are centred on solar noon, so their number sets the first one: 16 rows start at
  // 12 - 8 = 4:00, where the default latitude's 15 start at 4:30.
  EXPECT_EQ(Cells(full, 7, 1, 15), "│ 4:00 -  5:00│");
  EXPECT_EQ(Cells(full, 22, 1, 15), "│19:00 - 20:00│");
  EXPECT_EQ(Line(full, 23), "");
  EXPECT_EQ(Line(full, 24), At(25, "Enter any key to continue"));
  const auto& rest = Wait(5);
  // The continued screen keeps the table's head, so whatever is left over starts again on row 7.
  EXPECT_EQ(Line(rest, 6),
            "├─────────────┼────────|───────|───────┼──────────┼──────|──────┼─ Mole/m²──┤");
  EXPECT_EQ(Line(rest, 7),
            "├─────────────┴────────────────────────┼──────────┼─────────────┴───────────┤");
  EXPECT_EQ(Line(rest, 8),
            "│   MJ/m²-day :  21.227   8.482   0.000│   29.710 │  Mole/m²-day:   61.496  │");
  // The first screen had hours down to row 22. Any of them left here would read as part of the
  // table below its sums.
  for (int r = 9; r <= 23; ++r) EXPECT_EQ(Line(rest, r), "") << r;
  EXPECT_EQ(Line(rest, 24), At(27, "Press Enter to continue"));
}

TEST_F(GroundLevelReportTest, PolarDayAndNightRunToTheEnd) {
  calc.params.Lat() = 80;
  Refresh();
  GroundLevelReport(calc);
  ASSERT_EQ(Waits(), 10u);
  // With the sun up all day there are 24 rows: 16 fill rows 7 to 22 of the first screen and the
  // other 8 take rows 7 to 14 of the second, with the closing line on row 15.
  EXPECT_EQ(Cells(Wait(4), 7, 1, 15), "│ 0:00 -  1:00│");
  EXPECT_EQ(Line(Wait(4), 24), At(25, "Enter any key to continue"));
  EXPECT_EQ(Cells(Wait(5), 14, 1, 15), "│23:00 - 24:00│");
  EXPECT_EQ(Cells(Wait(5), 15, 1, 2), "├─");
}

TEST_F(GroundLevelReportTest, NoSunshineKeepsTheDefaultIndexForAMeasuredValue) {
  calc.params.Lat() = 80;
  calc.params.Month() = 12;
  Refresh();
  recorder.Type("\r");  // the day summary
  recorder.Answer("?");
  recorder.Answer("5");  // nothing to divide by: H0 is 0
  GroundLevelReport(calc);
  // The question mark and the 5 each take two waits with their Enter: 1 + 2 + 2 + 1 + 1 + 3 = 10.
  // Each plane fits on one screen.
  ASSERT_EQ(Waits(), 10u);
  EXPECT_EQ(Line(Wait(3), 7), At(10, "Daily Solar Radiation at E.T. Level is   0.000 MJ/m²-day"));
  // A measured 5 would otherwise be divided by zero, so the index stays at its default and the
  // report still runs through all planes.
  EXPECT_EQ(Line(Wait(6), 7), At(23, "Daily Clearness Index : 0.75"));
  for (size_t plane = 7; plane <= 9; ++plane) {
    // There are no hour rows, so the closing line follows the head directly on row 7 and the zero
    // sums stand on row 8.
    EXPECT_EQ(Line(Wait(plane), 7),
              "├─────────────┴────────────────────────┼──────────┼─────────────┴───────────┤");
    EXPECT_EQ(Line(Wait(plane), 8),
              "│   MJ/m²-day :   0.000   0.000   0.000│    0.000 │  Mole/m²-day:    0.000  │");
  }
}

}  // namespace
}  // namespace orb::calc
