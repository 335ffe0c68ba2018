#include "model/sun_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/model/site.h"

namespace orb::model {
namespace {

using test::DayOf;
using test::DefaultSite;
using test::Minutes;
using test::SiteAt;

// Default site on 21 June, the package's worked example. docs/reference_values.py, the model's
// formulas evaluated in double precision apart from this code, gives Sd 23.4498, EofT -1.500,
// Offset 0.500, noon 11:59, sunset hour angle 111.745, sunrise 4:32, sunset 19:26, 14 h 53 min.
TEST(SunDay, DefaultSiteOnTheJuneSolstice) {
  const SolarDay d = DayOf(DefaultSite(), 172);
  EXPECT_NEAR(d.Sd, 23.45f, 0.001f);
  EXPECT_NEAR(d.EofT, -1.5f, 0.01f);
  EXPECT_NEAR(d.Offset, 0.5f, 0.01f);  // 2 minutes of longitude, 1.5 of the equation of time
  EXPECT_EQ(d.NoonH, 11.0f);
  EXPECT_EQ(d.NoonM, 59.0f);
  EXPECT_NEAR(d.SunsetHA, 111.75f, 0.01f);
  EXPECT_NEAR(d.SunsetHAr * 180.0f / 3.14159f, d.SunsetHA, 1e-4f);
  EXPECT_EQ(d.DayLenH, 14.0f);
  EXPECT_EQ(d.DayLenM, 53.0f);
  EXPECT_EQ(d.RiseH, 4.0f);
  EXPECT_EQ(d.RiseM, 32.0f);
  EXPECT_EQ(d.SetH, 19.0f);
  EXPECT_EQ(d.SetM, 26.0f);
  EXPECT_EQ(d.HrCount, 15);
  EXPECT_EQ(d.FirstRow, 0);
  EXPECT_EQ(d.LastRow, 16);
  EXPECT_EQ(d.DstTag, "w/o");
}

// With these constants the equation of time is within 0.1 minute of zero on four days of the
// year only, the ones the analemma graph lists (4/16, 6/14, 8/30, 12/23), and it swings from
// about -14 minutes in February to about +16 in early November. docs/reference_values.py gives
// the zeros as here, the least value -14.60 on day 44 and the most +16.45 on day 303 (the
// almanac's equation of time is about -14.2 minutes on 11 February: the fit is not the almanac).
TEST(SunDay, EquationOfTimeOverTheYear) {
  std::vector<int16_t> zeroDays;
  float least = 0.0f, most = 0.0f;
  int16_t leastDay = 0, mostDay = 0;
  for (int16_t xn = 1; xn <= 365; ++xn) {
    const float e = DayOf(DefaultSite(), xn).EofT;
    if (std::fabs(e) < 0.1f) zeroDays.push_back(xn);
    if (e < least) {
      least = e;
      leastDay = xn;
    }
    if (e > most) {
      most = e;
      mostDay = xn;
    }
  }
  EXPECT_EQ(zeroDays, (std::vector<int16_t>{106, 165, 242, 357}));
  EXPECT_NEAR(least, -14.60f, 0.005f);
  EXPECT_EQ(leastDay, 44);
  EXPECT_NEAR(most, 16.45f, 0.005f);
  EXPECT_EQ(mostDay, 303);
}

// The E.T. radiation normal to the rays over the year, W/m2, by docs/reference_values.py: the
// most early in January near the perihelion, the solar constant early in April and October,
// the least early in July.
TEST(SunDay, EccentricityOfTheEarthsOrbit) {
  struct Case {
    int16_t xn;
    float Gsc;
  };
  for (const Case c :
       {Case{1, 1397.642f}, Case{91, 1353.192f}, Case{152, 1314.365f}, Case{172, 1309.078f},
        Case{182, 1308.353f}, Case{274, 1353.192f}, Case{355, 1396.989f}}) {
    EXPECT_NEAR(DayOf(DefaultSite(), c.xn).Gsc, c.Gsc, 0.001f) << c.xn;
  }
}

// Sunrise and sunset lie symmetric about solar noon, and their distance is the day length.
// Both times are floored to the minute, so each side may be up to a minute early.
TEST(SunDay, SunriseAndSunsetSymmetricAboutNoon) {
  for (float lat : {-60.0f, -23.0f, 0.0f, 40.5f, 65.0f}) {
    for (int16_t xn : {1, 45, 100, 172, 250, 355}) {
      const SolarDay d = DayOf(SiteAt(lat), xn);
      const float rise = Minutes(d.RiseH, d.RiseM), set = Minutes(d.SetH, d.SetM);
      EXPECT_NEAR((rise + set) / 2.0f, d.Noon * 60.0f, 1.0f) << lat << " " << xn;
      EXPECT_NEAR(set - rise, d.DayLen * 60.0f, 1.0f) << lat << " " << xn;
      EXPECT_NEAR(Minutes(d.DayLenH, d.DayLenM), d.DayLen * 60.0f, 1.0f);
    }
  }
}

TEST(SunDay, EquinoxDaysAreTwelveHoursLongAtEveryLatitude) {
  for (int16_t xn : {81, 264}) {
    for (float lat = -60.0f; lat <= 60.0f; lat += 15.0f) {
      EXPECT_NEAR(DayOf(SiteAt(lat), xn).DayLen, 12.0f, 0.1f) << lat << " " << xn;
    }
  }
}

TEST(SunDay, SummerDaysAreLongerTowardsThePole) {
  float previous = 0.0f;
  for (float lat = 0.0f; lat <= 65.0f; lat += 5.0f) {
    const float north = DayOf(SiteAt(lat), 172).DayLen;
    EXPECT_GT(north, previous) << lat;
    EXPECT_NEAR(north + DayOf(SiteAt(-lat), 172).DayLen, 24.0f, 0.01f) << lat;
    previous = north;
  }
}

TEST(SunDay, PolarDay) {
  const SolarDay d = DayOf(SiteAt(80.0f), 172);
  EXPECT_GT(d.SunsetHA, 180.0f);  // pi = 3.14159 against the clamp's 3.141593
  EXPECT_NEAR(d.SunsetHA, 180.0f, 0.001f);
  EXPECT_EQ(d.DayLenH, 24.0f);
  EXPECT_EQ(d.DayLenM, 0.0f);
  EXPECT_EQ(d.RiseH, -1.0f);  // just before midnight
  EXPECT_EQ(d.RiseM, 59.0f);
  EXPECT_EQ(d.SetH, 23.0f);
  EXPECT_EQ(d.HrCount, 24);
  EXPECT_EQ(d.FirstRow, 0);
  EXPECT_EQ(d.LastRow, 25);
}

TEST(SunDay, PolarNight) {
  for (const auto& [lat, xn] : {std::pair{80.0f, int16_t{355}}, std::pair{-80.0f, int16_t{172}}}) {
    const SolarDay d = DayOf(SiteAt(lat), xn);
    EXPECT_EQ(d.SunsetHAr, 0.0f);
    EXPECT_EQ(d.DayLenH, 0.0f);
    EXPECT_EQ(d.DayLenM, 0.0f);
    EXPECT_EQ(d.RiseH, d.NoonH);
    EXPECT_EQ(d.RiseM, d.NoonM);
    EXPECT_EQ(d.SetH, d.NoonH);
    EXPECT_EQ(d.SetM, d.NoonM);
    EXPECT_EQ(d.HrCount, 0);
    EXPECT_EQ(d.LastRow, 1);  // the sunrise and sunset rows only
  }
}

TEST(SunDay, DaylightSavingMovesTheClockTimesByAnHour) {
  WorkingCopies w = DefaultSite();
  const SolarDay standard = DayOf(w, 172);
  w.DstOnW = 1.0f;
  const SolarDay summer = DayOf(w, 172);
  EXPECT_EQ(summer.DstTag, "w/");
  EXPECT_FLOAT_EQ(summer.Noon, standard.Noon + 1.0f);
  EXPECT_EQ(summer.RiseH, standard.RiseH + 1.0f);
  EXPECT_EQ(summer.SetH, standard.SetH + 1.0f);
  EXPECT_EQ(summer.SunsetHA, standard.SunsetHA);
  EXPECT_EQ(DayOf(w, 300).Noon, DayOf(DefaultSite(), 300).Noon);
}

TEST(SunDay, LongitudeShiftsNoonByFourMinutesPerDegree) {
  WorkingCopies w = DefaultSite();
  const SolarDay d0 = DayOf(w, 100);
  w.LlocW += 2.5f;  // further west: the sun comes later
  const SolarDay d1 = DayOf(w, 100);
  EXPECT_NEAR((d1.Noon - d0.Noon) * 60.0f, 10.0f, 0.001f);
  EXPECT_EQ(d1.EofT, d0.EofT);
}

TEST(HourRows, PartialHoursAtSunriseAndSunset) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float riseH, riseM, setH, setM;
    int16_t hrCount, firstRow, lastRow;
  };
  for (const Case c : {
           Case{4, 32, 19, 26, 15, 0, 16},
           Case{5, 0, 19, 26, 14, 1, 15},  // sunrise on the hour: start at the next hour
           Case{4, 32, 19, 0, 15, 0, 15},  // sunset on the hour: end at that hour
           Case{5, 0, 19, 0, 14, 1, 14},
           Case{-1, 59, 23, 59, 24, 0, 25},  // polar day
           Case{11, 59, 11, 59, 0, 0, 1},    // polar night: sunrise and sunset rows
           Case{12, 0, 12, 0, 0, 1, 0},      // polar night at a whole hour: no rows
           Case{-1, 59, 24, 30, 25, 0, 26},  // the longest table
           Case{-5, 30, 40, 30, 25, 0, 26},  // held to the table
           Case{nan, nan, nan, nan, 0, 0, 1},
       }) {
    SolarDay d;
    d.RiseH = c.riseH;
    d.RiseM = c.riseM;
    d.SetH = c.setH;
    d.SetM = c.setM;
    HourRows(d);
    EXPECT_EQ(d.HrCount, c.hrCount) << c.riseH << ":" << c.riseM << "-" << c.setH << ":" << c.setM;
    EXPECT_EQ(d.FirstRow, c.firstRow) << c.riseH << ":" << c.riseM;
    EXPECT_EQ(d.LastRow, c.lastRow) << c.setH << ":" << c.setM;
  }
}

}  // namespace
}  // namespace orb::model
