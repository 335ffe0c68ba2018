#include "model/precise_sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace orb::model {
namespace {

// Meeus, Astronomical Algorithms, 2nd edition (1998), Example 7.a (1957 October 4.81, the launch
// of Sputnik 1) and the chapter's table of Gregorian dates; the same values follow from Python's
// date ordinals (JD = ordinal + 1721424.5). Example 7.b (333 January 27.5) is a date of the
// Julian calendar, which JulianDay does not take.
TEST(JulianDay, MeeusExamplesAndTable) {
  struct Case {
    int year, month, day;
    double hour, jd;
  };
  const Case cases[] = {
      {1957, 10, 4, 0.81 * 24, 2436116.31}, {2000, 1, 1, 12, 2451545.0},
      {1999, 1, 1, 0, 2451179.5},           {1987, 1, 27, 0, 2446822.5},
      {1987, 6, 19, 12, 2446966.0},         {1988, 1, 27, 0, 2447187.5},
      {1988, 6, 19, 12, 2447332.0},         {1900, 1, 1, 0, 2415020.5},
      {1600, 1, 1, 0, 2305447.5},           {1600, 12, 31, 0, 2305812.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_NEAR(JulianDay(c.year, c.month, c.day, c.hour), c.jd, 1e-6);
  }
}

// The days run on across the month and year ends and the leap day.
TEST(JulianDay, ConsecutiveDaysAcrossMonthAndYearEnds) {
  EXPECT_DOUBLE_EQ(JulianDay(2024, 3, 1, 0) - JulianDay(2024, 2, 29, 0), 1);
  EXPECT_DOUBLE_EQ(JulianDay(2023, 3, 1, 0) - JulianDay(2023, 2, 28, 0), 1);
  EXPECT_DOUBLE_EQ(JulianDay(2025, 1, 1, 0) - JulianDay(2024, 12, 31, 0), 1);
  EXPECT_DOUBLE_EQ(JulianDay(2100, 3, 1, 0) - JulianDay(2100, 2, 28, 0), 1);  // no leap day
  EXPECT_DOUBLE_EQ(JulianDay(2024, 6, 30, 30), JulianDay(2024, 7, 1, 6));
}

// Meeus Example 25.a, 1992 October 13.0 TD (JD 2448908.5), by the chapter's low-precision
// theory: apparent longitude 199.90895, apparent obliquity 23.43999, right ascension 198.38083
// (13h 13m 31.4s), declination -7.78507, R 0.99766 AU. The book rounds its intermediate values
// to five decimals, hence the tolerance.
TEST(PreciseSunAt, MeeusExample25a) {
  const SunCoordinates c = PreciseSunAt(2448908.5);
  EXPECT_NEAR(c.apparent_longitude, 199.90895, 3e-5);
  EXPECT_NEAR(c.obliquity, 23.43999, 1e-5);
  EXPECT_NEAR(c.right_ascension, 198.38083, 1e-5);
  EXPECT_NEAR(c.declination, -7.78507, 1e-5);
  EXPECT_NEAR(c.distance, 0.99766, 1e-5);
}

// Meeus Example 28.a, the same instant: E = 3.427351 degrees = 13m 42.6s = 13.7094 minutes, by
// eq. 28.1 with the right ascension of the full theory (198.378178, Example 25.b). Ours, from
// the low-precision 198.38083, is 4 (198.38083 - 198.378178) = 0.0106 minute less; the
// remaining tolerance covers the one-term nutation (17.14" where the book's full series gives
// 15.908": 0.08 s).
TEST(PreciseSunAt, MeeusExample28a) {
  const SunCoordinates c = PreciseSunAt(2448908.5);
  EXPECT_NEAR(c.equation_of_time, 13.7094 - 4 * (198.38083 - 198.378178), 0.002);
}

// Almanac facts of 2024 at Greenwich, day by day at noon: the March equinox at 03:06 UT on
// 20 March (declination negative at noon on the 19th, positive on the 20th); perihelion on
// 3 January at 0.98331 AU and aphelion on 5 July at 1.01673 AU; the equation of time least,
// -14.2 minutes, on 11-12 February and greatest, +16.4 minutes, on 3 November.
TEST(PreciseSunDay, GreenwichAlmanac2024) {
  const PreciseSite greenwich{51.48, 0, 0};
  EXPECT_LT(PreciseSunDay(2024, 3, 19, greenwich).Sd, 0);
  EXPECT_GT(PreciseSunDay(2024, 3, 20, greenwich).Sd, 0);

  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  struct Extreme {
    double value;
    int month, day;
  };
  Extreme nearest{10, 0, 0}, farthest{0, 0, 0}, least{0, 0, 0}, most{0, 0, 0};
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDays[month - 1]; ++day) {
      const PreciseDay d = PreciseSunDay(2024, month, day, greenwich);
      if (d.Distance < nearest.value) nearest = {d.Distance, month, day};
      if (d.Distance > farthest.value) farthest = {d.Distance, month, day};
      if (d.EofT < least.value) least = {d.EofT, month, day};
      if (d.EofT > most.value) most = {d.EofT, month, day};
    }
  }
  EXPECT_EQ(nearest.month, 1);
  EXPECT_NEAR(nearest.day, 3, 1);
  EXPECT_NEAR(nearest.value, 0.98331, 0.00005);
  EXPECT_EQ(farthest.month, 7);
  EXPECT_NEAR(farthest.day, 5, 1);
  EXPECT_NEAR(farthest.value, 1.01673, 0.00005);
  EXPECT_EQ(least.month, 2);
  EXPECT_NEAR(least.day, 11.5, 1);
  EXPECT_NEAR(least.value, -14.2, 0.05);
  EXPECT_EQ(most.month, 11);
  EXPECT_NEAR(most.day, 3, 1);
  EXPECT_NEAR(most.value, 16.4, 0.05);
}

// Sites in both hemispheres, east and west, on and off their time-zone meridians, over the
// seasons. Each day's times must describe the sun as the same theory places it: the centre at
// -0.833 degree at sunrise and sunset (the events computed with their own coordinates, not
// noon's), the noon altitude the highest of the day, on the meridian.
TEST(PreciseSunDay, TimesAgreeWithTheSunsPlace) {
  const PreciseSite sites[] = {
      {39.95, 75.16, 75},       // Philadelphia
      {-33.87, -151.21, -150},  // Sydney
      {52.52, -13.40, -15},     // Berlin
      {0, 0, 0},                // the equator at Greenwich
      {60, 122.42, 120},        // 60 degrees north, west of the Pacific zone's meridian
      {-60, -100, -105},        // 60 degrees south, off its zone
  };
  const int dates[][3] = {{1950, 1, 1},  {1987, 3, 20},  {2000, 6, 21},
                          {2024, 9, 22}, {2024, 12, 21}, {2050, 7, 31}};
  for (const PreciseSite& site : sites) {
    for (const auto& date : dates) {
      SCOPED_TRACE(testing::Message() << "lat " << site.latitude << " lon " << site.longitude << " "
                                      << date[0] << "-" << date[1] << "-" << date[2]);
      const PreciseDay d = PreciseSunDay(date[0], date[1], date[2], site);
      ASSERT_EQ(d.kind, DaylightKind::kRiseAndSet);
      const auto place = [&](double hour) {
        return PreciseSunPlace(date[0], date[1], date[2], hour, site);
      };
      EXPECT_NEAR(place(d.Rise).altitude, kSunriseAltitude, 1e-5);
      EXPECT_NEAR(place(d.Set).altitude, kSunriseAltitude, 1e-5);
      EXPECT_LT(place(d.Rise).azimuth, 0);  // east in the morning
      EXPECT_GT(place(d.Set).azimuth, 0);
      EXPECT_NEAR(place(d.Noon).altitude, d.NoonAltitude, 1e-6);
      EXPECT_LT(place(d.Noon - 0.1).altitude, d.NoonAltitude);
      EXPECT_LT(place(d.Noon + 0.1).altitude, d.NoonAltitude);
      EXPECT_NEAR(d.NoonAltitude, 90 - std::abs(site.latitude - d.Sd), 1e-7);
      EXPECT_EQ(d.NoonAzimuth, site.latitude > d.Sd ? 0 : 180);
    }
  }
}

// At the equator on an equinox the day is longer than 12 hours by the refraction and the
// semidiameter, 2 (90.833 / 15) = 12.111 hours, less the equation of time's rise from sunrise to
// sunset (18 s a day in March: 9 s, 0.0025 hour), since the sunset comes that much earlier by
// the clock. At 80 degrees the summer sun never sets and the
// winter sun never rises.
TEST(PreciseSunDay, EquatorAndPolarDays) {
  EXPECT_NEAR(PreciseSunDay(2024, 3, 20, {0, 0, 0}).DayLen, 12.111 - 0.0025, 0.001);

  struct Case {
    double latitude;
    int month;
    DaylightKind kind;
    double day_length;
  };
  const Case cases[] = {
      {80, 6, DaylightKind::kPolarDay, 24},   {80, 12, DaylightKind::kPolarNight, 0},
      {-80, 6, DaylightKind::kPolarNight, 0}, {-80, 12, DaylightKind::kPolarDay, 24},
      {90, 6, DaylightKind::kPolarDay, 24},   {-90, 6, DaylightKind::kPolarNight, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lat " << c.latitude << " month " << c.month);
    const PreciseDay d = PreciseSunDay(2024, c.month, 21, {c.latitude, 20, 15});
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.DayLen, c.day_length);
    EXPECT_NEAR(d.Rise + d.Set, 2 * d.Noon, 1e-12);
  }
}

// Between the polar circle and 75 degrees, where the day's last sunset or first sunrise comes
// and goes, every day still gives finite times in order around noon, and the sun is nowhere
// below the rise-and-set altitude at the times given (an event the day's own coordinates do
// not reach is held at the lower culmination, which is 12 hours from the event's own noon: the
// day's noon may differ from it by the equation of time's change in half a day, under 0.01
// hour).
TEST(PreciseSunDay, RobustNearThePolarCircles) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (double latitude = 64; latitude <= 75; latitude += 0.25) {
    for (const double hemisphere : {1.0, -1.0}) {
      const PreciseSite site{hemisphere * latitude, -20, -15};
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDays[month - 1]; ++day) {
          const PreciseDay d = PreciseSunDay(2023, month, day, site);
          SCOPED_TRACE(testing::Message()
                       << "lat " << site.latitude << " 2023-" << month << "-" << day);
          ASSERT_TRUE(std::isfinite(d.Rise) && std::isfinite(d.Set));
          ASSERT_LE(d.Noon - 12.01, d.Rise);
          ASSERT_LE(d.Rise, d.Noon);
          ASSERT_LE(d.Noon, d.Set);
          ASSERT_LE(d.Set, d.Noon + 12.01);
          if (d.kind != DaylightKind::kRiseAndSet) continue;
          ASSERT_GE(PreciseSunPlace(2023, month, day, d.Rise, site).altitude,
                    kSunriseAltitude - 1e-5);
          ASSERT_GE(PreciseSunPlace(2023, month, day, d.Set, site).altitude,
                    kSunriseAltitude - 1e-5);
        }
      }
    }
  }
}

// Whatever a parameter file holds for the site, as far as a float goes (the package keeps its
// site in single precision) and beyond the globe's range, the day comes back as numbers, in
// order, and the sun's place too: nothing divides by zero, takes the arc sine of more than 1 or
// runs on without end.
TEST(PreciseSunDay, WildSitesGiveNumbers) {
  for (const double v : {3.4028235e38, -3.4028235e38, 1e30, 1e9, -1e9, 1000.0, -1000.0, 90.0}) {
    for (int field = 0; field < 3; ++field) {
      PreciseSite site{40.5, 74.5, 75};
      (field == 0 ? site.latitude : field == 1 ? site.longitude : site.standard_meridian) = v;
      SCOPED_TRACE(testing::Message() << "field " << field << " value " << v);
      const PreciseDay d = PreciseSunDay(2024, 6, 21, site);
      for (const double x : {d.Sd, d.EofT, d.Offset, d.Noon, d.Rise, d.Set, d.DayLen,
                             d.NoonAltitude, d.NoonAzimuth, d.Distance, d.EccentricityFactor}) {
        ASSERT_TRUE(std::isfinite(x));
      }
      EXPECT_LE(d.Rise, d.Noon);
      EXPECT_LE(d.Noon, d.Set);
      const SunPlace place = PreciseSunPlace(2024, 6, 21, 12, site);
      EXPECT_TRUE(std::isfinite(place.altitude) && std::isfinite(place.azimuth));
    }
  }
}

}  // namespace
}  // namespace orb::model
