// The compare table's Spencer and precise columns, its differences and its page and CSV.
#include "zod/compare_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zod/compare_rows.h"
#include "tests/zod/working_cases.h"

namespace orb::zod {
namespace {

using testing::Row;

params::ParamSet On(params::ParamSet p, int month, int day) {
  p.Month() = static_cast<float>(month);
  p.Day() = static_cast<float>(day);
  return p;
}

// The rows in their order, as the reference evaluation prints them.
const char* const kRows[] = {"Declination",         "Equation of time",  "Time offset",
                             "Solar noon",          "Sunrise",           "Sunset",
                             "Day length",          "Noon altitude",     "E.T. normal to rays",
                             "E.T. day horizontal", "E.T. day vertical", "E.T. day tilted"};

struct SpencerCase {
  const char* name;
  params::ParamSet params;
  std::vector<double> values;  // docs/reference_values.py, compare(), in kRows's order
  double noon_azimuth;
};

// Spencer's series through the package's day formulas, against the reference evaluation's
// independent double-precision figures (printed to 6 decimals). The site is read as the
// parameter file's single-precision numbers: Sydney's -151.2 is -151.199997, 1.2e-5 minute of
// time offset.
TEST(CompareSpencer, ColumnIsTheReferenceEvaluation) {
  const params::ParamSet sydney = testing::Site(-33.9f, -151.2f, -150.0f);
  const SpencerCase cases[] = {
      {"delivered 21 June",
       On(testing::Delivered(), 6, 21),
       {23.452046, -1.324729, 0.675271, 11.988745, 4.538919, 19.438572, 14.899653, 72.952046,
        1308.950092, 41.472225, 7.166927, 31.176686},
       0.0},
      {"delivered 21 December",
       On(testing::Delivered(), 12, 21),
       {-23.419890, 2.174190, 4.174190, 11.930430, 7.377915, 16.482945, 9.105030, 26.080110,
        1399.161619, 13.106254, 35.165935, 34.133592},
       0.0},
      {"Sydney 21 June",
       On(sydney, 6, 21),
       {23.452046, -1.324729, 3.475271, 11.942079, 7.071984, 16.812174, 9.740190, 32.647954,
        1308.950092, 16.032527, 32.780938, 34.516332},
       180.0},
  };
  for (const SpencerCase& c : cases) {
    const CompareTable t = MakeCompareTable(c.params, 2026);
    ASSERT_EQ(t.problem, "") << c.name;
    for (size_t k = 0; k < c.values.size(); ++k) {
      EXPECT_NEAR(Row(t, kRows[k]).spencer, c.values[k], 2e-5) << c.name << ": " << kRows[k];
    }
    EXPECT_EQ(Row(t, "Noon azimuth").spencer, c.noon_azimuth) << c.name;
  }
}

// The precise column is the precise sun's day of the chosen year, its clock times moved by the
// daylight-saving hour the package gives the day.
TEST(ComparePrecise, ColumnIsThePreciseSunsDayOnThePackagesClock) {
  for (const bool dst : {false, true}) {
    const params::ParamSet p = On(dst ? testing::WithDaylightSaving() : testing::Delivered(), 7, 4);
    for (const int year : {1950, 2026, 2100}) {
      const CompareTable t = MakeCompareTable(p, year);
      const model::PreciseDay day = model::PreciseSunDay(year, 7, 4, {40.5, 74.5, 75.0});
      const double hour = dst ? 1.0 : 0.0;
      EXPECT_EQ(t.DstHr, hour);
      EXPECT_DOUBLE_EQ(*Row(t, "Declination").precise, day.Sd) << year;
      EXPECT_DOUBLE_EQ(*Row(t, "Equation of time").precise, day.EofT) << year;
      EXPECT_DOUBLE_EQ(*Row(t, "Solar noon").precise, day.Noon + hour) << year;
      EXPECT_DOUBLE_EQ(*Row(t, "Sunrise").precise, day.Rise + hour) << year;
      EXPECT_DOUBLE_EQ(*Row(t, "Sunset").precise, day.Set + hour) << year;
      EXPECT_DOUBLE_EQ(*Row(t, "Day length").precise, day.DayLen) << year;
      EXPECT_DOUBLE_EQ(*Row(t, "E.T. normal to rays").precise, 1353 * day.EccentricityFactor);
      // Only the precise column follows the year.
      const CompareTable other = MakeCompareTable(p, year + 1);
      for (size_t k = 0; k < t.rows.size(); ++k) {
        EXPECT_EQ(t.rows[k].package_text, other.rows[k].package_text);
        EXPECT_EQ(t.rows[k].spencer, other.rows[k].spencer);
      }
    }
  }
}

// Where the precise sun does not rise or set, its cell says so and the differences stay empty;
// the package's and Spencer's formula still give their times (a sunset hour angle of 0 or 180).
TEST(ComparePrecise, APolarNightHasNoSunriseAndAPolarDayNoSunsetAndTheyAreSaid) {
  struct Case {
    const char* name;
    params::ParamSet params;
    model::DaylightKind kind;
    const char* said;
  };
  const params::ParamSet north80 = testing::Site(80.0f, -15.0f, -15.0f);
  const Case cases[] = {
      {"polar night", On(north80, 12, 21), model::DaylightKind::kPolarNight,
       "polar night: the sun does not rise"},
      {"polar day", On(north80, 6, 21), model::DaylightKind::kPolarDay,
       "polar day: the sun does not set"},
  };
  for (const Case& c : cases) {
    const CompareTable t = MakeCompareTable(c.params, 2026);
    EXPECT_EQ(t.precise_kind, c.kind) << c.name;
    const TablePage page = ComparePage(t);
    EXPECT_NE(page.about.at(1).find(c.said), std::string::npos) << page.about.at(1);
    const std::string csv = CompareCsv(t);
    for (const char* quantity : {"Sunrise", "Sunset"}) {
      const CompareRow& row = Row(t, quantity);
      EXPECT_FALSE(row.precise) << c.name << " " << quantity;
      EXPECT_FALSE(PackageMinusPrecise(row)) << c.name << " " << quantity;
      EXPECT_FALSE(row.package_text.empty());
      size_t k = 0;
      while (page.rows[k].cells[0] != quantity) ++k;
      EXPECT_EQ(page.rows[k].cells[4], "none");
      EXPECT_EQ(page.rows[k].cells[5], "");
      EXPECT_EQ(page.rows[k].cells[6], "");
      const std::string start = std::string(quantity) + ",h," + row.package_csv + ",";
      const size_t at = csv.find(start);
      ASSERT_NE(at, std::string::npos) << csv;
      EXPECT_EQ(csv.substr(csv.find(',', at + start.size()), 5), ",,,\r\n") << c.name;
    }
    EXPECT_EQ(*Row(t, "Day length").precise, c.kind == model::DaylightKind::kPolarDay ? 24 : 0);
  }
}

// The differences are the package's (or Spencer's) value less the precise one: on the delivered
// 21 June the package's declination, 23.450, is above the precise sun's 23.438, its sunrise
// (4:32) after the precise one (4:27, refraction lifting the sun into view).
TEST(CompareDifferences, ArePackageOrSpencerMinusPrecise) {
  const CompareTable t = MakeCompareTable(On(testing::Delivered(), 6, 21), 2026);
  for (const CompareRow& row : t.rows) {
    ASSERT_TRUE(row.precise) << row.quantity;
    EXPECT_DOUBLE_EQ(*PackageMinusPrecise(row), row.package - *row.precise) << row.quantity;
    EXPECT_DOUBLE_EQ(*SpencerMinusPrecise(row), row.spencer - *row.precise) << row.quantity;
  }
  EXPECT_GT(*PackageMinusPrecise(Row(t, "Declination")), 0.005);
  EXPECT_GT(*PackageMinusPrecise(Row(t, "Sunrise")), 3.0 / 60);
  const TablePage page = ComparePage(t);
  EXPECT_EQ(page.rows[0].cells[5], "+0.0121");
  EXPECT_EQ(page.rows[4].cells[5], "+288 s");
}

// A date the calendar rejects makes no table and says why.
TEST(CompareTable, ARejectedDateIsSaid) {
  const CompareTable t = MakeCompareTable(On(testing::Delivered(), 4, 31), 2026);
  EXPECT_EQ(t.problem, "Error entry, no such day in this month: 04/31");
  EXPECT_TRUE(t.rows.empty());
}

// The page fits the screen whole: its 13 rows under the head with the notes below.
TEST(ComparePage, EveryLineFitsAndEveryRowIsShown) {
  const TablePage page = ComparePage(MakeCompareTable(On(testing::Delivered(), 6, 21), 2026));
  const std::vector<std::string> lines = TablePageLines(page);
  EXPECT_LE(lines.size(), 23u);
  for (const std::string& line : lines) {
    int cells = 0;
    for (const char ch : line) cells += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(cells, 80) << line;
  }
  EXPECT_EQ(page.rows.size(), 13u);
  EXPECT_EQ(page.about[0],
            "Latitude 40.50, longitude 74.50, standard meridian 75.00 (west +), date 6/21");
  EXPECT_EQ(page.about[1], "Tilt 45.00, azimuth 0.00, w/o daylight saving, precise sun of 2026");
}

}  // namespace
}  // namespace orb::zod
