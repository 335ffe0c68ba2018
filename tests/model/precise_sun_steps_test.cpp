// The steps of the precise sun that a page of working shows: Meeus's Example 25.a, and the
// Julian Day of the noon a day's values are taken at.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/precise_sun.h"

namespace orb::model {
namespace {

// Meeus, Astronomical Algorithms, 2nd edition (1998), Example 25.a, 1992 October 13.0 TD.
TEST(PreciseSunSteps, MeeusExample25a) {
  const SunCoordinates c = PreciseSunAt(2448908.5);
  EXPECT_NEAR(c.mean_longitude, 201.80720, 1e-5);
  EXPECT_NEAR(c.mean_anomaly, 278.99397, 1e-5);
  EXPECT_NEAR(c.equation_of_centre, -1.89732, 1e-5);
  EXPECT_NEAR(c.node, 264.65, 0.005);
  EXPECT_NEAR(c.mean_obliquity, 23.44023, 1e-5);
  EXPECT_NEAR(c.nutation_in_longitude, -0.00478 * std::sin(c.node * std::numbers::pi / 180.0),
              1e-12);
}

// The day's declination and equation of time are those at its NoonJd, which is the noon in
// universal time (standard hour plus the meridian's 4 minutes a degree, west positive).
TEST(PreciseSunSteps, TheDaysValuesAreThoseAtItsNoonJd) {
  const PreciseSite site{40.5, 74.5, 75.0};
  const PreciseDay d = PreciseSunDay(2026, 6, 21, site);
  const SunCoordinates c = PreciseSunAt(d.NoonJd);
  EXPECT_EQ(c.declination, d.Sd);
  EXPECT_EQ(c.equation_of_time, d.EofT);
  EXPECT_NEAR(d.NoonJd, JulianDay(2026, 6, 21, d.Noon + 75.0 / 15.0), 1e-6);
}

}  // namespace
}  // namespace orb::model
