#include "model/radiation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "model/spectral_table.h"
#include "tests/model/site.h"

namespace orb::model {
namespace {

using test::DayOf;
using test::DefaultSite;
using test::SiteAt;

// Daily E.T. radiation on a plane, MJ/m2, as the reports obtain it.
float DailyOn(WorkingCopies& w, SolarDay& d, Plane plane, float tilt) {
  w.TiltW = SlopeOf(plane, tilt);
  PlaneTrig(w, d);
  return Hday(d, plane, DayK(d.Gsc));
}

// Sum of the hourly E.T. radiation on a plane over the hour table, MJ/m2.
float HourlySumOn(WorkingCopies& w, SolarDay& d, Plane plane, float tilt) {
  w.TiltW = SlopeOf(plane, tilt);
  PlaneTrig(w, d);
  float sum = 0.0f;
  for (int16_t r = static_cast<int16_t>(d.FirstRow + 1); r <= d.LastRow; ++r) {
    sum += Ehour(d, plane, r, HourK(d.Gsc)) / 1000000.0f;
  }
  return sum;
}

// 41.475 MJ/m2 by docs/reference_values.py (Duffie and Beckman eq. 1.10.3 in double precision).
TEST(Hday, DefaultSiteOnTheJuneSolstice) {
  WorkingCopies w = DefaultSite();
  SolarDay d = DayOf(w, 172);
  EXPECT_NEAR(DailyOn(w, d, Plane::Horizontal, 45.0f), 41.5f, 0.05f);
}

TEST(Hday, IntegrationFactorsOfDayAndHour) {
  // A day of 24 hours spans 2 pi of hour angle; an hour factor is half a day's per radian.
  EXPECT_NEAR(DayK(1353.0f), 1353.0f * 86400.0f / 3.14159f * 1e-6f, 1e-5f);
  EXPECT_NEAR(DayK(1353.0f) * 1e6f / HourK(1353.0f), 2.0f, 1e-6f);
}

// Polar day: the sun circles the sky, the day integral is sin phi sin delta over the whole day.
TEST(Hday, PolarDayIntegratesAroundTheClock) {
  WorkingCopies w = SiteAt(80.0f);
  SolarDay d = DayOf(w, 172);
  const float expected = d.Gsc * 86400.0f * std::sin(80.0f * 3.14159f / 180.0f) *
                         std::sin(d.Sd * 3.14159f / 180.0f) / 1e6f;
  EXPECT_NEAR(DailyOn(w, d, Plane::Horizontal, 45.0f), expected, expected * 1e-3f);
}

TEST(Hday, PolarNightGivesNothingOnAnyPlane) {
  for (const auto& [lat, xn] : {std::pair{80.0f, int16_t{355}}, std::pair{-80.0f, int16_t{172}},
                                std::pair{90.0f, int16_t{1}}}) {
    WorkingCopies w = SiteAt(lat);
    SolarDay d = DayOf(w, xn);
    HourTable(w, d, 45.0f, 0.0f);
    for (Plane plane : {Plane::Horizontal, Plane::Vertical, Plane::Tilted}) {
      EXPECT_EQ(DailyOn(w, d, plane, 45.0f), 0.0f) << lat << " plane " << int(plane);
      SolarDay table = d;
      EXPECT_EQ(HourlySumOn(w, table, plane, 45.0f), 0.0f) << lat << " plane " << int(plane);
    }
  }
}

// The tilted formula with tilt 0 is the horizontal one, with tilt 90 the vertical one; a plane
// of tilt beta at latitude phi receives what a horizontal plane at phi - beta receives while the
// sun stays in front of it.
TEST(Hday, TiltedPlaneMatchesItsSpecialCases) {
  for (int16_t xn : {20, 100, 172, 260, 355}) {
    WorkingCopies w = DefaultSite();
    SolarDay d = DayOf(w, xn);
    EXPECT_NEAR(DailyOn(w, d, Plane::Tilted, 0.0f), DailyOn(w, d, Plane::Horizontal, 0.0f), 1e-4f)
        << xn;
    EXPECT_NEAR(DailyOn(w, d, Plane::Tilted, 90.0f), DailyOn(w, d, Plane::Vertical, 0.0f), 1e-4f)
        << xn;
  }
  WorkingCopies w = DefaultSite();
  SolarDay d = DayOf(w, 172);  // in June the sun sets behind the 45 degree plane
  const float tilted = DailyOn(w, d, Plane::Tilted, 45.0f);
  WorkingCopies equivalent = SiteAt(40.5f - 45.0f);
  SolarDay e = DayOf(equivalent, 172);
  EXPECT_NEAR(tilted, DailyOn(equivalent, e, Plane::Horizontal, 0.0f), 0.01f);
}

TEST(Hday, VerticalPlaneAtTheEquatorOnEquinoxDaysStaysAtOrAboveZero) {
  for (int16_t xn : {80, 81, 82, 263, 264, 265}) {
    WorkingCopies w = SiteAt(0.0f);
    SolarDay d = DayOf(w, xn);
    const float vertical = DailyOn(w, d, Plane::Vertical, 45.0f);
    EXPECT_GE(vertical, 0.0f) << xn;
    EXPECT_LT(vertical, 0.02f * DailyOn(w, d, Plane::Horizontal, 45.0f)) << xn;
  }
}

// The hours of the table cover sunrise to sunset, so their sum is the day's integral, up to the
// minute the sunset row is floored by (the sun is at the horizon then and adds almost nothing).
TEST(Ehour, HoursAddUpToTheDayOnTheHorizontalPlane) {
  for (float lat : {-65.0f, -40.5f, -10.0f, 0.0f, 23.0f, 40.5f, 55.0f, 66.0f, 80.0f}) {
    for (int16_t xn : {1, 50, 81, 120, 172, 230, 300, 355}) {
      WorkingCopies w = SiteAt(lat);
      SolarDay d = DayOf(w, xn);
      if (d.RiseM == 0.0f) continue;  // the hour after an on-the-hour sunrise is not in the table
      HourTable(w, d, 45.0f, 0.0f);
      const float day = DailyOn(w, d, Plane::Horizontal, 45.0f);
      EXPECT_NEAR(HourlySumOn(w, d, Plane::Horizontal, 45.0f), day, 0.005f + 1e-3f * day)
          << lat << " " << xn;
    }
  }
}

// In winter the sun stays in front of an equator-facing plane all day; then its hours add up to
// its day as well, short of the minute the sunset row is floored by: at most 0.25 degree of hour
// angle, which on these planes, still lit at sunset, is worth up to 0.08 MJ/m2.
TEST(Ehour, HoursAddUpToTheDayOnPlanesFacingTheWinterSun) {
  for (Plane plane : {Plane::Tilted, Plane::Vertical}) {
    for (int16_t xn : {1, 20, 330, 355}) {
      WorkingCopies w = DefaultSite();
      SolarDay d = DayOf(w, xn);
      HourTable(w, d, 45.0f, 0.0f);
      const float day = DailyOn(w, d, plane, 45.0f);
      const float hours = HourlySumOn(w, d, plane, 45.0f);
      EXPECT_LE(hours, day + 1e-4f * day) << xn;
      EXPECT_GT(hours, day - 0.08f) << xn;
    }
  }
}

TEST(Ehour, CutsTheSunriseRowBackToTheSunsetHourAngleInPlace) {
  WorkingCopies w = DefaultSite();
  SolarDay d = DayOf(w, 172);
  HourTable(w, d, 45.0f, 0.0f);
  ASSERT_LT(d.HA[0], -d.SunsetHA);  // floored to the minute before the true sunrise
  const SolarDay before = d;
  w.TiltW = 0.0f;
  PlaneTrig(w, d);
  EXPECT_GT(Ehour(d, Plane::Horizontal, 1, HourK(d.Gsc)), 0.0f);
  EXPECT_EQ(d.HA[0], -d.SunsetHA);
  EXPECT_EQ(d.HA[1], before.HA[1]);  // rows inside the day are left alone
  for (int16_t r = 2; r <= d.LastRow; ++r) Ehour(d, Plane::Horizontal, r, HourK(d.Gsc));
  EXPECT_EQ(d.HA[d.LastRow], before.HA[d.LastRow]);  // the sunset row is floored, never beyond
  d.HA[5] = d.SunsetHA + 3.0f;                       // a row past sunset is cut back as well
  Ehour(d, Plane::Horizontal, 5, HourK(d.Gsc));
  EXPECT_EQ(d.HA[5], d.SunsetHA);
}

// Integrates the sun's intensity on a plane second by second, in double precision: the
// radiation of an hour from the clock, in J/m2, without the package's closed form. Like the
// package, it integrates the cosine of incidence through the hour and cuts only the total at 0.
double NumericHour(double lat, double decl, double gsc, double haStart, Plane plane) {
  constexpr double kRad = 3.14159265358979 / 180.0;
  const double phi = lat * kRad, delta = decl * kRad;
  double sum = 0.0;
  for (int second = 0; second < 3600; ++second) {
    const double omega = (haStart + (second + 0.5) * 15.0 / 3600.0) * kRad;
    const double up =
        std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
    const double south =
        std::sin(phi) * std::cos(delta) * std::cos(omega) - std::cos(phi) * std::sin(delta);
    sum += gsc * (plane == Plane::Horizontal ? up : south);
  }
  return std::fmax(0.0, sum);
}

TEST(Ehour, HoursAgreeWithANumericIntegralOfTheSunsIntensity) {
  WorkingCopies w = DefaultSite();
  const SolarDay probe = DayOf(w, 172);
  w.LlocW = w.LstW + probe.EofT / 4.0f;  // clock time is solar time
  SolarDay d = DayOf(w, 172);
  HourTable(w, d, 45.0f, 0.0f);
  ASSERT_NEAR(d.Offset, 0.0f, 1e-4f);
  for (Plane plane : {Plane::Horizontal, Plane::Vertical}) {
    w.TiltW = plane == Plane::Horizontal ? 0.0f : 90.0f;
    PlaneTrig(w, d);
    for (float clock : {7.0f, 10.0f, 11.0f, 12.0f, 15.0f}) {
      const auto r = static_cast<int16_t>(clock + 1.0f - d.RiseH);
      ASSERT_EQ(d.LocalTime[r], (clock + 1.0f) * 100.0f);
      const double expected = NumericHour(40.5, d.Sd, d.Gsc, d.HA[r - 1], plane);
      EXPECT_NEAR(Ehour(d, plane, r, HourK(d.Gsc)), expected, 2e-4 * expected)
          << clock << " plane " << int(plane);
    }
    // 11:00-12:00 and 12:00-13:00 mirror each other about noon.
    const auto noon = static_cast<int16_t>(12.0f - d.RiseH);
    EXPECT_NEAR(Ehour(d, plane, noon, HourK(d.Gsc)),
                Ehour(d, plane, static_cast<int16_t>(noon + 1), HourK(d.Gsc)), 10.0f);
  }
}

TEST(Ehour, RowsOutsideTheTableGiveNothing) {
  WorkingCopies w = DefaultSite();
  SolarDay d = DayOf(w, 172);
  HourTable(w, d, 45.0f, 0.0f);
  const SolarDay before = d;
  EXPECT_EQ(Ehour(d, Plane::Horizontal, 0, HourK(d.Gsc)), 0.0f);
  EXPECT_EQ(Ehour(d, Plane::Horizontal, kHourRows, HourK(d.Gsc)), 0.0f);
  EXPECT_EQ(Ehour(d, Plane::Horizontal, -3, HourK(d.Gsc)), 0.0f);
  EXPECT_EQ(d.HA, before.HA);
}

// South of the equator the planes face north, the equator: a plane there sees the sun as the
// south-facing plane of the same slope does at the latitude mirrored in the equator, on a day
// of the opposite declination (the same day's Gsc and sunset hour angle). The horizontal plane
// is its own mirror image and keeps the site's own products.
TEST(Hday, SouthOfTheEquatorPlanesFaceNorth) {
  for (const float lat : {-0.5f, -10.0f, -33.9f, -40.5f, -66.6f, -80.0f}) {
    for (const int16_t xn : {1, 45, 80, 135, 172, 228, 266, 310, 355}) {
      WorkingCopies south = SiteAt(lat);
      SolarDay d = DayOf(south, xn);
      HourTable(south, d, 45.0f, 180.0f);
      WorkingCopies north = SiteAt(-lat);
      SolarDay mirrored = d;
      mirrored.Sd = -d.Sd;
      for (const Plane plane : {Plane::Horizontal, Plane::Vertical, Plane::Tilted}) {
        SCOPED_TRACE(::testing::Message() << lat << " day " << xn << " plane " << int(plane));
        EXPECT_EQ(DailyOn(south, d, plane, 45.0f), DailyOn(north, mirrored, plane, 45.0f));
        SolarDay table = d, mirrored_table = mirrored;
        EXPECT_EQ(HourlySumOn(south, table, plane, 45.0f),
                  HourlySumOn(north, mirrored_table, plane, 45.0f));
        EXPECT_EQ(DailyTotal(xn, lat, plane, 45.0f), DailyOn(north, mirrored, plane, 45.0f));
      }
      south.TiltW = 0.0f;
      PlaneTrig(south, d);
      const PlaneProducts& own = d.Trig;
      const float horizontal =
          (std::sin(d.SunsetHAr) * own.CC + d.SunsetHAr * own.SS) * DayK(d.Gsc);
      EXPECT_EQ(Hday(d, Plane::Horizontal, DayK(d.Gsc)), std::fmax(horizontal, 0.0f)) << lat;
    }
  }
}

// The share of the E.T. energy below a wave length, from the spectral table's own entry.
float ShareBelow(int nm) {
  const auto entry = std::find_if(WaveFrac.begin(), WaveFrac.end(),
                                  [nm](const WaveFracEntry& e) { return e.nm == nm; });
  if (entry == WaveFrac.end()) ADD_FAILURE() << "no entry for " << nm << " nm";
  return entry == WaveFrac.end() ? 0.0f : entry->fraction;
}

TEST(Par, FactorsOfTheReports) {
  // Mole of PAR photons per MJ of E.T. radiation: the spectral table's 400-700 nm share times
  // McCree's 4.6 mole per MJ of PAR, to the constant's four decimals.
  EXPECT_NEAR(ParPerMJ, (ShareBelow(700) - ShareBelow(400)) * 4.6f, 0.00005f);
  // The hourly factor is the daily one per joule.
  EXPECT_FLOAT_EQ(ParPerJ * 1e6f, ParPerMJ);
  EXPECT_FLOAT_EQ(ParPerMJGround, 2.0699f);
}

}  // namespace
}  // namespace orb::model

namespace orb::model {
namespace {

using test::DayOf;
using test::SiteAt;

// The year graphs' day from its number and latitude alone is the reports' Hday: the same Gsc,
// declination, sunset and products, and held at 0 the same way.
TEST(DailyTotal, IsTheReportsDayIntegral) {
  for (const float lat : {-66.0f, -40.5f, 0.0f, 23.0f, 40.5f, 66.0f, 75.0f, 90.0f}) {
    for (const int16_t xn : {1, 35, 80, 172, 200, 266, 330, 365}) {
      for (const Plane plane : {Plane::Horizontal, Plane::Vertical, Plane::Tilted}) {
        WorkingCopies w = SiteAt(lat);
        SolarDay d = DayOf(w, xn);
        w.TiltW = plane == Plane::Horizontal ? 0.0f : plane == Plane::Vertical ? 90.0f : 30.0f;
        PlaneTrig(w, d);
        const float report = Hday(d, plane, DayK(d.Gsc));
        const float total = DailyTotal(xn, lat, plane, 30.0f);
        EXPECT_EQ(total, report) << lat << " day " << xn << " plane " << int(plane);
      }
    }
  }
}

struct TotalCase {
  int16_t xn;
  float lat;
  Plane plane;
  float low, high;  // MJ/m2
  const char* why;
};

TEST(DailyTotal, KnownDays) {
  const TotalCase cases[] = {
      {172, 40.5f, Plane::Horizontal, 41.4f, 41.6f, "41.475 by docs/reference_values.py"},
      {355, 80.0f, Plane::Horizontal, 0.0f, 0.0f, "polar night"},
      {172, -75.0f, Plane::Horizontal, 0.0f, 0.0f, "polar night in the south"},
      // 38.45 x (0.862 cos(-49.5) cos 23.45 + 1.038 sin(-49.5) sin 23.45), to the wall's sunset.
      {172, 40.5f, Plane::Vertical, 6.9f, 7.5f, "June sun mostly behind a south wall"},
      // 38.45 x (sin 68.25 cos 23.45 sin 40.5 + 1.191 cos 40.5 sin 23.45), sunrise to sunset.
      {355, 40.5f, Plane::Vertical, 34.8f, 35.4f, "December sun low in front of it"},
      // 7.169 x 1396.99 / 1309.08: the June wall of 40.5 N with December's Gsc.
      {355, -40.5f, Plane::Vertical, 7.4f, 7.9f, "southern summer sun mostly behind a north wall"},
      // 35.11 x 1309.08 / 1396.99: the December wall of 40.5 N with June's Gsc (7.650 and 32.902
      // by docs/reference_values.py).
      {172, -40.5f, Plane::Vertical, 32.6f, 33.2f, "southern winter sun low in front of it"},
  };
  for (const TotalCase& c : cases) {
    const float total = DailyTotal(c.xn, c.lat, c.plane, 45.0f);
    EXPECT_GE(total, c.low) << c.why;
    EXPECT_LE(total, c.high) << c.why;
  }
}

}  // namespace
}  // namespace orb::model
