// The sun of VESPER's pictures against the package's own day and hour table, and against the
// precise sun's day and place with the package's daylight-saving rule.
#include "vesper/sun_track.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calendar.h"
#include "model/hour_table.h"
#include "model/sun_day.h"
#include "tests/vesper/vesper_test_site.h"

namespace orb::vesper {
namespace {

struct SiteCase {
  const char* name;
  float lat, lloc, lst;
  int month, day;
  bool dst;  // daylight saving over the whole year
};

// Both hemispheres, the equator, a polar day and a polar night, and a clock with daylight
// saving.
const SiteCase kSites[] = {
    {"new_york_june", 40.75f, 73.98f, 75.0f, 6, 21, false},
    {"new_york_march_dst", 40.75f, 73.98f, 75.0f, 3, 21, true},
    {"sydney_december", -33.87f, -151.21f, -150.0f, 12, 21, false},
    {"quito_september", -0.18f, 78.47f, 75.0f, 9, 23, false},
    {"tromso_polar_day", 69.65f, -18.96f, -15.0f, 6, 21, false},
    {"mcmurdo_polar_night", -77.85f, -166.67f, -180.0f, 6, 21, false},
    {"north_cape_polar_night", 70.0f, 20.0f, 15.0f, 12, 21, false},
};

VesperSite SiteOf(const SiteCase& c) {
  return testing::TestSite(c.lat, c.lloc, c.lst, c.dst ? 1 : 0, 365);
}

model::SolarDay ReportDay(const VesperSite& site, const SiteCase& c) {
  model::WorkingCopies w = site.working;
  w.MonthW = static_cast<int16_t>(c.month);
  w.DayW = static_cast<int16_t>(c.day);
  model::SolarDay d;
  d.xn = model::DayNumber(w.MonthW, w.DayW).xn;
  model::SunDay(w, d);
  model::HourTable(w, d, site.tilt, site.surface_azimuth);
  return d;
}

TEST(SunTrack, PackageSunAtEachHourIsTheHourTablesRow) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    const model::SolarDay d = ReportDay(site, c);
    for (int r = d.FirstRow; r <= d.LastRow; ++r) {
      // The row's clock hour as the hour table makes it: sunrise, whole hours, sunset.
      float clock = d.RiseH + static_cast<float>(r);
      if (r == 0) clock = d.RiseM / 60.0f + d.RiseH;
      if (r == d.HrCount + 1) clock = d.SetM / 60.0f + d.SetH;
      const model::SunPlace at = SunAt(site, SunSource::kPackage, 2026, c.month, c.day, clock);
      EXPECT_NEAR(std::min(90.0 - at.altitude, 90.0), d.Zenith[r], 1e-4) << "row " << r;
      // A polar night's rows stand for a sun that never rises; the table cuts their zenith at
      // 90 degrees and its azimuth with it, where the picture keeps the sun's true place.
      if (at.altitude < -1.0) continue;
      EXPECT_NEAR(at.azimuth, d.SunAz[r], 1e-3) << "row " << r;
    }
  }
}

// Below the horizon the package's sun keeps its true azimuth: the hour table cuts its zenith
// angle at 90 degrees, which must not skew the azimuth of a sun it never lists.
TEST(SunTrack, PackageSunBelowTheHorizonHasTheTextbookAzimuth) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    const model::SolarDay d = ReportDay(site, c);
    for (double clock = 0.25; clock < 24.0; clock += 0.5) {
      const model::SunPlace at = SunAt(site, SunSource::kPackage, 2026, c.month, c.day, clock);
      if (at.altitude > -0.5) continue;
      const double rad = 3.14159 / 180.0;  // the package's pi, as its hour angle is made with
      const double solar =
          SolarHourAt(TrackOfDay(site, SunSource::kPackage, 2026, c.month, c.day), clock);
      const double omega = std::remainder(solar * 15.0 - 180.0, 360.0) * rad;
      const double phi = c.lat * rad, delta = d.Sd * rad;
      const double cos_z =
          std::cos(omega) * std::cos(phi) * std::cos(delta) + std::sin(phi) * std::sin(delta);
      const double want = (omega < 0 ? -1.0 : 1.0) *
                          std::acos((std::cos(omega) * std::cos(delta) * std::sin(phi) -
                                     std::cos(phi) * std::sin(delta)) /
                                    std::sqrt(1.0 - cos_z * cos_z)) /
                          rad;
      EXPECT_NEAR(at.azimuth, want, 0.02) << "clock " << clock;
    }
  }
}

TEST(SunTrack, PackageDayIsTheReportsDay) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    const model::SolarDay d = ReportDay(site, c);
    const SunDayTrack track = TrackOfDay(site, SunSource::kPackage, 2026, c.month, c.day);
    EXPECT_FLOAT_EQ(static_cast<float>(track.noon), d.Noon);
    EXPECT_NEAR(track.set - track.rise, d.DayLen, 1e-4);
    EXPECT_FLOAT_EQ(static_cast<float>(track.declination), d.Sd);
    EXPECT_EQ(track.dst_hours, c.dst ? 1.0f : 0.0f);
    // At solar noon the sun stands at the report's noon zenith angle.
    const model::SunPlace noon = SunAt(site, SunSource::kPackage, 2026, c.month, c.day, track.noon);
    EXPECT_NEAR(90.0 - noon.altitude, d.Zn, 2e-3);
  }
}

// A clock an hour on reads 00:30 when standard time is 23:30 of the day before: the package's
// sun is the day's, whatever whole days the clock is off by, east before noon and west after.
TEST(SunTrack, PackageSunIsTheSameAtClocksWholeDaysApart) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    for (const double clock : {0.5, 3.25, 11.0, 13.0, 23.5}) {
      const model::SunPlace at = SunAt(site, SunSource::kPackage, 2026, c.month, c.day, clock);
      for (const double days : {-1.0, 1.0}) {
        const model::SunPlace moved =
            SunAt(site, SunSource::kPackage, 2026, c.month, c.day, clock + 24.0 * days);
        EXPECT_NEAR(moved.altitude, at.altitude, 1e-3) << clock << " + " << days << " days";
        EXPECT_NEAR(moved.azimuth, at.azimuth, 1e-2) << clock << " + " << days << " days";
      }
    }
  }
}

TEST(SunTrack, KindFollowsTheSunsetHourAngle) {
  const auto kind = [](int i) {
    const SiteCase& c = kSites[i];
    return TrackOfDay(SiteOf(c), SunSource::kPackage, 2026, c.month, c.day).kind;
  };
  EXPECT_EQ(kind(0), model::DaylightKind::kRiseAndSet);
  EXPECT_EQ(kind(4), model::DaylightKind::kPolarDay);
  EXPECT_EQ(kind(5), model::DaylightKind::kPolarNight);
}

TEST(SunTrack, PreciseSunTakesTheClockBackToStandardTime) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    const model::PreciseSite precise{c.lat, c.lloc, c.lst};
    const double dst = c.dst ? 1.0 : 0.0;
    const model::PreciseDay day = model::PreciseSunDay(2031, c.month, c.day, precise);
    const SunDayTrack track = TrackOfDay(site, SunSource::kPrecise, 2031, c.month, c.day);
    EXPECT_DOUBLE_EQ(track.noon, day.Noon + dst);
    EXPECT_DOUBLE_EQ(track.rise, day.Rise + dst);
    EXPECT_EQ(track.kind, day.kind);
    for (double clock : {7.25, 12.0, 16.5}) {
      const model::SunPlace at = SunAt(site, SunSource::kPrecise, 2031, c.month, c.day, clock);
      const model::SunPlace want =
          model::PreciseSunPlace(2031, c.month, c.day, clock - dst, precise);
      EXPECT_DOUBLE_EQ(at.altitude, want.altitude);
      EXPECT_DOUBLE_EQ(at.azimuth, want.azimuth);
    }
    // Solar time is 12 at the day's noon, by either sun.
    EXPECT_NEAR(SolarHourAt(track, track.noon), 12.0, 1e-6);
  }
}

}  // namespace
}  // namespace orb::vesper
