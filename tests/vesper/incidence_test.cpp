// The sun's angle of incidence on orb.dft's surface at a clock time, against the hour table's
// tilted-plane column and against the angle between the sun and the plane's normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/calendar.h"
#include "model/hour_table.h"
#include "model/precise_angles.h"
#include "model/sun_day.h"
#include "params/param_set.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

struct PlaneCase {
  const char* name;
  float lat, lloc, lst;
  int month, day;
  bool dst;  // daylight saving over the whole year
  float tilt, surface_azimuth;
};

// Both hemispheres and the equator; planes facing the equator, the pole, east and west, flat
// and vertical, so that the sun stands behind some of them for part of the day.
const PlaneCase kPlanes[] = {
    {"new_york_south_40", 40.75f, 73.98f, 75.0f, 6, 21, false, 40.0f, 0.0f},
    {"new_york_west_wall_dst", 40.75f, 73.98f, 75.0f, 3, 21, true, 90.0f, 90.0f},
    {"sydney_north_30", -33.87f, -151.21f, -150.0f, 12, 21, false, 30.0f, 180.0f},
    {"sydney_south_wall", -33.87f, -151.21f, -150.0f, 6, 21, false, 90.0f, 0.0f},
    {"quito_flat", -0.18f, 78.47f, 75.0f, 9, 23, false, 0.0f, 0.0f},
    {"quito_east_60", -0.18f, 78.47f, 75.0f, 2, 10, false, 60.0f, -90.0f},
    {"tromso_south_east_70", 69.65f, -18.96f, -15.0f, 6, 21, false, 70.0f, -45.0f},
};

VesperSite SiteOf(const PlaneCase& c) {
  params::ParamSet p = testing::TestSiteParams(c.lat, c.lloc, c.lst, c.dst ? 1 : 0, 365);
  p.Tilt() = c.tilt;
  p.SurfAz() = c.surface_azimuth;
  return SiteFrom(p);
}

TEST(Incidence, PackageIncidenceAtEachHourIsTheHourTablesTiltedRow) {
  for (const PlaneCase& c : kPlanes) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    model::WorkingCopies w = site.working;
    w.MonthW = static_cast<int16_t>(c.month);
    w.DayW = static_cast<int16_t>(c.day);
    model::SolarDay d;
    d.xn = model::DayNumber(w.MonthW, w.DayW).xn;
    model::SunDay(w, d);
    model::HourTable(w, d, site.tilt, site.surface_azimuth);
    for (int r = std::max<int>(d.FirstRow, 1); r <= std::min<int>(d.LastRow, d.HrCount); ++r) {
      const double clock = d.RiseH + static_cast<float>(r);
      const double at = IncidenceAt(site, SunSource::kPackage, 2026, c.month, c.day, clock);
      EXPECT_NEAR(std::min(at, 90.0), d.IncTilt[r], 1e-4) << "row " << r;
    }
  }
}

// The same angle from the sun's altitude and azimuth: cos theta = cos theta_z cos beta
// + sin theta_z sin beta cos(gamma_s - gamma) (Duffie and Beckman eq. 1.6.3), the angle between
// the ray and the plane's normal. The package's single precision holds it to 0.01 degree, the
// precise sun's double to 1e-8.
TEST(Incidence, IsTheAngleBetweenTheSunAndTheNormalForBothSuns) {
  const struct {
    SunSource source;
    double within;
  } kSuns[] = {{SunSource::kPackage, 1e-2}, {SunSource::kPrecise, 1e-8}};
  using model::CosDeg;
  using model::SinDeg;
  for (const auto& sun : kSuns) {
    for (const PlaneCase& c : kPlanes) {
      SCOPED_TRACE(c.name);
      const VesperSite site = SiteOf(c);
      for (double clock = 0.25; clock < 24.0; clock += 0.75) {
        const model::SunPlace at = SunAt(site, sun.source, 2031, c.month, c.day, clock);
        if (at.altitude < 1.0) continue;  // the package's azimuth takes a zenith cut at 90
        const double zenith = 90.0 - at.altitude;
        const double cos_theta =
            CosDeg(zenith) * CosDeg(c.tilt) +
            SinDeg(zenith) * SinDeg(c.tilt) * CosDeg(at.azimuth - c.surface_azimuth);
        const double want = model::Degrees(std::acos(std::clamp(cos_theta, -1.0, 1.0)));
        EXPECT_NEAR(IncidenceAt(site, sun.source, 2031, c.month, c.day, clock), want, sun.within)
            << "clock " << clock;
      }
    }
  }
}

}  // namespace
}  // namespace orb::vesper
