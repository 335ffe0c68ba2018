#include "zod/year_errors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calendar.h"
#include "model/precise_sun.h"
#include "model/solar_day.h"
#include "model/sun_day.h"

namespace orb::zod {
namespace {

model::WorkingCopies Site(float lat, float lon = 74.5f, float zone = 75.0f) {
  model::WorkingCopies w;
  w.LatW = lat;
  w.LlocW = lon;
  w.LstW = zone;
  return w;
}

const YearErrorDay& DayOf(const std::vector<YearErrorDay>& days, int month, int day) {
  for (const YearErrorDay& d : days) {
    if (d.month == month && d.day == day) return d;
  }
  ADD_FAILURE() << month << "/" << day << " missing";
  return days.front();
}

// A leap year has its 29 February, at the package's day number of 1 March, drawn between 28
// February and 1 March.
TEST(YearErrors, EveryDateOfTheYearInOrder) {
  for (const auto& [year, count] : {std::pair{2026, 365}, {2024, 366}, {1900, 365}, {2000, 366}}) {
    const std::vector<YearErrorDay> days = YearErrors(year, Site(40.5f));
    ASSERT_EQ(days.size(), static_cast<size_t>(count)) << year;
    EXPECT_EQ(days.front().xn, 1);
    EXPECT_EQ(days.back().xn, 365);
    for (size_t i = 1; i < days.size(); ++i) {
      EXPECT_LT(days[i - 1].position, days[i].position) << year << " day " << i;
    }
  }
  const std::vector<YearErrorDay> leap = YearErrors(2024, Site(40.5f));
  const YearErrorDay& feb29 = DayOf(leap, 2, 29);
  EXPECT_EQ(feb29.xn, 60);
  EXPECT_EQ(feb29.position, 59.5f);
  EXPECT_EQ(feb29.package.Sd, DayOf(leap, 3, 1).package.Sd);
  // The precise sun moves on through the extra day.
  EXPECT_GT(DayOf(leap, 3, 1).precise.Sd, feb29.precise.Sd + 0.3);
}

// The equinox of 2026 falls on 20 March at 14:46 UT and the solstice on 21 June at 08:24 UT
// (the almanac's dates): the precise sun's declination at the site's noon is near 0 and near
// 23.44 there, and the package's error is its own formula's value less that.
TEST(YearErrors, AnEquinoxAndASolstice) {
  const std::vector<YearErrorDay> days = YearErrors(2026, Site(40.5f));
  const YearErrorDay& equinox = DayOf(days, 3, 20);
  const YearErrorDay& solstice = DayOf(days, 6, 21);
  EXPECT_NEAR(equinox.precise.Sd, 0.0, 0.1);
  EXPECT_NEAR(solstice.precise.Sd, 23.44, 0.01);
  EXPECT_DOUBLE_EQ(*ErrorOf(equinox, ErrorQuantity::kDeclination, ErrorSource::kPackage),
                   static_cast<double>(model::Declination(79)) - equinox.precise.Sd);
  EXPECT_DOUBLE_EQ(*ErrorOf(solstice, ErrorQuantity::kEquationOfTime, ErrorSource::kPackage),
                   static_cast<double>(model::EquationOfTime(172)) - solstice.precise.EofT);
  // Cooper's formula runs about a day late at the March equinox, on time at the solstice.
  EXPECT_NEAR(*ErrorOf(equinox, ErrorQuantity::kDeclination, ErrorSource::kPackage), -0.85, 0.1);
  EXPECT_NEAR(*ErrorOf(solstice, ErrorQuantity::kDeclination, ErrorSource::kPackage), 0.0, 0.05);
}

// The package's sunrise and sunset are the calculator's: with the clock's daylight-saving hour
// added they floor to the hour and minute its day report prints.
TEST(YearErrors, PackageTimesAreTheCalculators) {
  model::WorkingCopies w = Site(40.5f);
  w.DstOnW = 1;
  w.DstStartW = 100;
  w.DstEndW = 300;
  const std::vector<YearErrorDay> days = YearErrors(2026, w);
  for (const auto& [month, day] : {std::pair{1, 15}, {6, 21}, {10, 27}}) {
    const YearErrorDay& d = DayOf(days, month, day);
    model::SolarDay s;
    s.xn = d.xn;
    model::SunDay(w, s);
    const double rise = *d.package.Rise + s.DstHr;
    const double set = *d.package.Set + s.DstHr;
    EXPECT_EQ(std::floor(rise), s.RiseH) << month << "/" << day;
    EXPECT_EQ(std::floor((rise - std::floor(rise)) * 60), s.RiseM) << month << "/" << day;
    EXPECT_EQ(std::floor(set), s.SetH) << month << "/" << day;
    EXPECT_EQ(std::floor((set - std::floor(set)) * 60), s.SetM) << month << "/" << day;
  }
}

// Spencer's times come from the package's formula: noon halfway between them, 12 - (4 (Lst -
// Lloc) + E) / 60; and, without refraction, a sunrise later than the precise one at a
// mid-latitude site, a sunset earlier.
TEST(YearErrors, SpencerTimesByThePackagesFormula) {
  const std::vector<YearErrorDay> days = YearErrors(2026, Site(40.5f, 74.5f, 75.0f));
  for (const YearErrorDay& d : days) {
    ASSERT_TRUE(d.spencer.Rise && d.spencer.Set);
    EXPECT_NEAR((*d.spencer.Rise + *d.spencer.Set) / 2, 12 - (4 * 0.5 + d.spencer.EofT) / 60, 1e-9);
    EXPECT_GT(*ErrorOf(d, ErrorQuantity::kSunrise, ErrorSource::kSpencer), 0);
    EXPECT_LT(*ErrorOf(d, ErrorQuantity::kSunset, ErrorSource::kSpencer), 0);
  }
}

// Beyond the polar circle the midsummer and midwinter days have no sunrise: no error there, and
// the largest error is that of a day with one.
TEST(YearErrors, PolarDaysHaveNoTimeError) {
  const std::vector<YearErrorDay> days = YearErrors(2026, Site(70.0f));
  for (const auto& [month, day] : {std::pair{6, 21}, {12, 21}}) {
    const YearErrorDay& d = DayOf(days, month, day);
    for (const ErrorSource source : {ErrorSource::kPackage, ErrorSource::kSpencer}) {
      EXPECT_FALSE(ErrorOf(d, ErrorQuantity::kSunrise, source)) << month;
      EXPECT_FALSE(ErrorOf(d, ErrorQuantity::kSunset, source)) << month;
      EXPECT_TRUE(ErrorOf(d, ErrorQuantity::kDeclination, source)) << month;
    }
  }
  const auto largest = FindLargestError(days, ErrorQuantity::kSunrise, ErrorSource::kPackage);
  ASSERT_TRUE(largest);
  EXPECT_TRUE(ErrorOf(days[largest->index], ErrorQuantity::kSunrise, ErrorSource::kPackage));
  // At the pole no day has a sunrise for the package.
  EXPECT_FALSE(FindLargestError(YearErrors(2026, Site(90.0f)), ErrorQuantity::kSunrise,
                                ErrorSource::kPackage));
}

// The largest error by size, with its sign; the first of equal sizes.
TEST(YearErrors, LargestErrorBySize) {
  std::vector<YearErrorDay> days(5);
  const double declinations[] = {1.0, -3.0, 2.0, 3.0, -0.5};
  for (size_t i = 0; i < days.size(); ++i) days[i].package.Sd = declinations[i];
  const auto largest = FindLargestError(days, ErrorQuantity::kDeclination, ErrorSource::kPackage);
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->index, 1u);
  EXPECT_EQ(largest->error, -3.0);
}

}  // namespace
}  // namespace orb::zod
