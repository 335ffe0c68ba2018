#include "model/extraterrestrial_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/radiation.h"
#include "model/solar_constants.h"
#include "model/spencer.h"
#include "model/sun_day.h"

namespace orb::model {
namespace {

// The package's own sun of day n, its single-precision values taken as they are.
DayAngles PackageSun(double latitude, int n) {
  return {latitude, static_cast<double>(Declination(static_cast<int16_t>(n)))};
}

double PackageGon(int n) {
  return static_cast<double>(NormalIrradiance(static_cast<int16_t>(n)));
}

struct PlaneSlope {
  Plane plane;
  float slope;
};
constexpr PlaneSlope kPlanes[] = {
    {Plane::Horizontal, 0.0f}, {Plane::Vertical, 90.0f}, {Plane::Tilted, 45.0f}};

// The largest difference from DailyTotal over the year (every third day) at a latitude, MJ/m2,
// against the tolerance abs + rel * H.
void ExpectDailyTotalsWithin(float lat, double abs, double rel) {
  for (int n = 1; n <= 365; n += 3) {
    for (const PlaneSlope& p : kPlanes) {
      const double package =
          static_cast<double>(DailyTotal(static_cast<int16_t>(n), lat, p.plane, p.slope));
      const double lab = ExtraterrestrialDay(PackageSun(static_cast<double>(lat), n), PackageGon(n),
                                             static_cast<double>(p.slope));
      EXPECT_NEAR(lab, package, abs + rel * package) << lat << " day " << n << " slope " << p.slope;
    }
  }
}

// The double-precision integral reproduces the package's own over the year, at latitudes of
// both hemispheres and on the three planes: it differs from DailyTotal by single precision and
// the package's pi of 3.14159 alone, at most 2 parts in 100 000.
TEST(ExtraterrestrialDay, IsThePackagesDailyTotalInDouble) {
  for (float lat : {-60.0f, -40.5f, -23.0f, -5.0f, 0.0f, 10.0f, 33.9f, 40.5f, 60.0f}) {
    ExpectDailyTotalsWithin(lat, 2e-4, 2e-5);
  }
}

// Where the sun only just rises (polar latitudes near the start and end of the polar night) a
// plane's day hangs on the few degrees of hour angle between sunrise and sunset, and the
// package's pi of 3.14159 and its arc cosine's pi/2 of 1.5708 move them by some millionths of a
// radian: docs/reference_values.py, with the package's constants and the library's pi side by
// side, finds at most 0.0036 MJ/m2 (the vertical plane at 80 N on day 289). Polar day and
// polar night themselves come out alike.
TEST(ExtraterrestrialDay, IsThePackagesDailyTotalNearThePolarNightToThePackagesPi) {
  for (float lat : {-89.0f, -75.0f, -66.5f, 66.5f, 70.0f, 80.0f, 89.0f}) {
    ExpectDailyTotalsWithin(lat, 0.004, 0.0);
  }
}

// The same for the other slopes a user may set, with Hday on the package's own day.
TEST(ExtraterrestrialDay, IsThePackagesHdayOnAnySlope) {
  for (float lat : {-50.0f, -33.9f, 20.0f, 40.5f, 60.0f}) {
    for (float slope : {10.0f, 30.0f, 60.0f, 75.0f}) {
      for (int n : {1, 80, 172, 266, 355}) {
        const double package =
            static_cast<double>(DailyTotal(static_cast<int16_t>(n), lat, Plane::Tilted, slope));
        EXPECT_NEAR(ExtraterrestrialDay(PackageSun(static_cast<double>(lat), n), PackageGon(n),
                                        static_cast<double>(slope)),
                    package, 2e-4 + 2e-5 * package)
            << lat << " day " << n << " slope " << slope;
      }
    }
  }
}

// Duffie and Beckman, Example 1.10.1: Madison (43 N) on 15 April (n = 105), "H0 = 33.8 MJ/m2"
// with Gsc = 1367 W/m2, eq. 1.4.1a and Cooper's declination; and Example 1.10.2, the hour
// 10-11 of the same day, "I0 = 3.79 MJ/m2".
TEST(ExtraterrestrialDay, DuffieAndBeckmansExamples1101And1102) {
  const DayAngles madison = PackageSun(43.0, 105);
  const double Gon = kSolarConstantWrc * PackageEccentricity(105);
  EXPECT_NEAR(ExtraterrestrialDay(madison, Gon, 0.0), 33.8, 0.05);
  EXPECT_NEAR(ExtraterrestrialHour(madison, Gon, -30.0, -15.0), 3.79, 0.005);
}

// Duffie and Beckman's Table 1.10.1, the monthly mean daily E.T. radiation on the horizontal
// (MJ/m2, one decimal): the average of eq. 1.10.3 over the month's days with Cooper's
// declination and Gsc = 1367 W/m2 (1 + 0.033 cos(360 n / 365)). Months whose polar sunrise or
// sunset falls within them are left out at 90 S, as in the table's own note.
TEST(ExtraterrestrialMonthMean, DuffieAndBeckmansTable1101) {
  const struct {
    double latitude;
    double H0[12];
  } rows[] = {
      {85, {0.0, 0.0, 2.2, 19.2, 37.0, 44.7, 41.0, 26.4, 6.4, 0.0, 0.0, 0.0}},
      {45, {12.2, 17.4, 25.1, 33.2, 39.2, 41.7, 40.4, 35.3, 27.8, 19.6, 13.3, 10.7}},
      {30, {21.3, 25.7, 31.5, 36.8, 40.0, 41.1, 40.4, 37.8, 33.2, 27.4, 22.2, 19.9}},
      {15, {29.6, 32.6, 35.9, 38.0, 38.5, 38.4, 38.3, 38.0, 36.4, 33.4, 30.1, 28.5}},
      {0, {36.2, 37.4, 37.8, 36.7, 34.8, 33.5, 34.0, 35.7, 37.2, 37.3, 36.3, 35.7}},
      {-10, {39.5, 39.3, 37.7, 34.5, 31.1, 29.2, 29.9, 32.9, 36.3, 38.5, 39.3, 39.4}},
      {-45, {42.8, 37.1, 28.6, 19.6, 12.9, 10.0, 11.3, 16.6, 24.9, 34.0, 41.2, 44.5}},
      {-60, {41.0, 32.4, 21.2, 10.9, 4.5, 2.2, 3.1, 8.0, 17.0, 28.4, 38.7, 43.7}},
      {-90, {43.3, 27.8, -1, 0.0, 0.0, 0.0, 0.0, 0.0, -1, -1, 39.4, 47.8}},
  };
  const auto cooper = [](int n) {
    return SunOfDay{static_cast<double>(Declination(static_cast<int16_t>(n))),
                    kSolarConstantWrc * PackageEccentricity(n)};
  };
  for (const auto& row : rows) {
    for (int month = 1; month <= 12; ++month) {
      const double book = row.H0[month - 1];
      if (book < 0) continue;
      EXPECT_NEAR(ExtraterrestrialMonthMean(row.latitude, month, 0.0, cooper), book, 0.051)
          << row.latitude << " month " << month;
    }
  }
}

// Spencer's sun (declination, eccentricity) with 1367 W/m2 put into the package's integration,
// evaluated apart from the C++ by docs/reference_values.py, lab(), "Daily E.T., Spencer's sun
// with 1367 W/m2": both hemispheres, the equator, polar day and night, slopes 0, 45 and 90.
TEST(ExtraterrestrialDay, SpencersSunAgreesWithTheReferenceEvaluation) {
  const struct {
    double latitude;
    int n;
    double H0[3];
  } cases[] = {
      {40.5, 172, {41.901354, 31.499283, 7.241086}},
      {40.5, 355, {13.241869, 34.486786, 35.529811}},
      {-33.9, 172, {16.198421, 34.873486, 33.120135}},
      {-33.9, 355, {44.412185, 30.461005, 4.049748}},
      {0.0, 81, {37.869595, 26.536805, 0.000000}},
      {75.0, 172, {43.925235, 41.176305, 26.562887}},
      {75.0, 355, {0.0, 0.0, 0.0}},
      {-75.0, 172, {0.0, 0.0, 0.0}},
      {60.0, 100, {25.849267, 37.902047, 28.321485}},
  };
  for (const auto& c : cases) {
    const DayAngles a{c.latitude, SpencerDeclination(c.n)};
    const double Gon = kSolarConstantWrc * SpencerEccentricity(c.n);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(ExtraterrestrialDay(a, Gon, 45.0 * i), c.H0[i], 1e-6)
          << c.latitude << " day " << c.n << " slope " << 45 * i;
    }
  }
}

// Polar day: the sun circles the sky, and the horizontal receives 24 hours of
// Gon sin phi sin delta.
TEST(ExtraterrestrialDay, PolarDayIntegratesAroundTheClock) {
  for (const DayAngles a : {DayAngles{80.0, 23.0}, DayAngles{-80.0, -23.0}}) {
    const double expected = 86400.0 * 1367.0 * std::sin(a.latitude * std::numbers::pi / 180.0) *
                            std::sin(a.declination * std::numbers::pi / 180.0) / 1e6;
    EXPECT_EQ(SunsetHourAngle(a), 180.0);
    EXPECT_NEAR(ExtraterrestrialDay(a, 1367.0, 0.0), expected, 1e-9 * expected);
  }
}

// South of the equator a plane faces north: the site mirrored in the equator on the mirrored
// day receives the same on every plane.
TEST(ExtraterrestrialDay, SouthernPlanesAreTheMirrorImageOfNorthernOnes) {
  for (double lat : {5.0, 33.9, 55.0, 70.0}) {
    for (double delta : {-23.0, -10.0, 0.0, 12.0, 23.4}) {
      for (double slope : {0.0, 30.0, 60.0, 90.0}) {
        EXPECT_DOUBLE_EQ(ExtraterrestrialDay({-lat, -delta}, 1361.0, slope),
                         ExtraterrestrialDay({lat, delta}, 1361.0, slope))
            << lat << " " << delta << " " << slope;
      }
    }
  }
}

// A plane's own sunset is the hour angle at which the sun passes into its plane: there the angle
// of incidence of DB eq. 1.6.2 (a surface facing the equator, gamma 0 north of it and 180 south
// of it) is 90 degrees. A south wall at 40.5 N loses the June sun four hours from noon.
TEST(PlaneSunsetHourAngle, IsWhereTheSunPassesBehindThePlane) {
  const auto rad = [](double degree) { return degree * std::numbers::pi / 180.0; };
  for (const DayAngles a : {DayAngles{40.5, 23.45}, DayAngles{-33.9, -23.45}, DayAngles{60, 10}}) {
    for (double slope : {60.0, 90.0}) {
      const double omega = rad(PlaneSunsetHourAngle(a, slope));
      const double phi = rad(a.latitude), delta = rad(a.declination), beta = rad(slope);
      const double gamma = a.latitude < 0 ? std::numbers::pi : 0.0;
      const double cos_incidence =
          std::sin(delta) * std::sin(phi) * std::cos(beta) -
          std::sin(delta) * std::cos(phi) * std::sin(beta) * std::cos(gamma) +
          std::cos(delta) * std::cos(phi) * std::cos(beta) * std::cos(omega) +
          std::cos(delta) * std::sin(phi) * std::sin(beta) * std::cos(gamma) * std::cos(omega);
      EXPECT_NEAR(cos_incidence, 0.0, 1e-12) << a.latitude << " " << slope;
    }
  }
  EXPECT_NEAR(PlaneSunsetHourAngle({40.5, 23.45}, 90.0), 59.5, 0.05);
  // The horizontal plane's sunset is the sun's; a plane that the winter sun never passes behind
  // has 180.
  EXPECT_DOUBLE_EQ(PlaneSunsetHourAngle({40.5, -20.0}, 0.0), SunsetHourAngle({40.5, -20.0}));
  EXPECT_EQ(PlaneSunsetHourAngle({10.0, -23.45}, 80.0), 180.0);
}

// The hours of a day add up to the day; hours beyond sunset and sunrise add nothing.
TEST(ExtraterrestrialHour, HoursAddUpToTheDay) {
  for (const DayAngles a : {DayAngles{40.5, 23.45}, DayAngles{-33.9, 23.45}, DayAngles{70, 20},
                            DayAngles{70, -20}, DayAngles{0, 0}}) {
    double sum = 0.0;
    for (int h = 0; h < 24; ++h)
      sum += ExtraterrestrialHour(a, 1367.0, 15.0 * (h - 12), 15.0 * (h - 11));
    EXPECT_NEAR(sum, ExtraterrestrialDay(a, 1367.0, 0.0), 1e-9)
        << a.latitude << " " << a.declination;
  }
  EXPECT_EQ(ExtraterrestrialHour({70, -20}, 1367.0, -30.0, -15.0), 0.0);      // polar night
  EXPECT_EQ(ExtraterrestrialHour({40.5, 23.45}, 1367.0, 120.0, 135.0), 0.0);  // after sunset
}

TEST(ExtraterrestrialMonthMean, MonthsOutsideTheYearGiveNothing) {
  const auto sun = [](int n) { return SunOfDay{SpencerDeclination(n), 1367.0}; };
  EXPECT_EQ(ExtraterrestrialMonthMean(40.5, 0, 0.0, sun), 0.0);
  EXPECT_EQ(ExtraterrestrialMonthMean(40.5, 13, 0.0, sun), 0.0);
}

}  // namespace
}  // namespace orb::model
