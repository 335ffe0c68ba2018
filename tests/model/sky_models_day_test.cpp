#include "model/sky_models_day.h"

#include <gtest/gtest.h>

#include "model/ground_level.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "tests/model/site.h"

namespace orb::model {
namespace {

using test::DayOf;
using test::SiteAt;

// A ground-level page as the calculator makes it: the day's H0 on the horizontal, Hg = Kt H0,
// Hdf = Cd H0, the split on the plane of tilt and azimuth.
struct Page {
  SolarDay d;
  float Hg = 0, Hdf = 0;
  GroundHours h;
};

Page PageOf(WorkingCopies w, int16_t xn, float tilt, float azimuth, float Kt, float Rho) {
  Page page;
  page.d = DayOf(w, xn);
  w.TiltW = 0.0f;
  PlaneTrig(w, page.d);
  const float H0 = Hday(page.d, Plane::Horizontal, DayK(page.d.Gsc));
  page.Hg = Kt * H0;
  page.Hdf = DiffuseCoefficient(Kt) * H0;
  w.TiltW = tilt;
  w.AzW = azimuth;
  PlaneTrig(w, page.d);
  page.h = SplitIntoHours(page.d, page.Hg, page.Hdf, Rho);
  return page;
}

WorkingCopies Sydney() {
  WorkingCopies w = SiteAt(-33.9f);
  w.LlocW = -151.2f;
  w.LstW = -150.0f;
  return w;
}

// On the isotropic sky the lab's hours are the calculator's own rows: the same beam, sky and
// ground parts, to single precision, on south-facing, turned and north-facing planes.
TEST(SkyModelsOverTheSplit, IsotropicHoursAreTheSplitsOwnRows) {
  const struct {
    WorkingCopies w;
    int16_t xn;
    float tilt, azimuth, Kt;
  } cases[] = {{SiteAt(40.5f), 172, 45, 0, 0.75f},
               {SiteAt(40.5f), 355, 45, 0, 0.5f},
               {SiteAt(40.5f), 172, 90, 30, 0.75f},
               {Sydney(), 172, 30, 180, 0.6f}};
  for (const auto& c : cases) {
    const Page page = PageOf(c.w, c.xn, c.tilt, c.azimuth, c.Kt, 0.2f);
    const SkyModelDay day = SkyModelsOverTheSplit(page.d, page.h, page.Hg, page.Hdf, 0.2f);
    ASSERT_EQ(static_cast<int>(day.hours.size()), page.h.N);
    for (int k = 1; k <= page.h.N; ++k) {
      const TiltedHour& iso = day.hours[static_cast<size_t>(k - 1)].isotropic;
      EXPECT_NEAR(iso.beam, static_cast<double>(page.h.Direct[k]), 2e-5) << c.xn << " " << k;
      EXPECT_NEAR(iso.sky_diffuse, static_cast<double>(page.h.Diffuse[k]), 2e-5) << k;
      EXPECT_NEAR(iso.ground_reflected, static_cast<double>(page.h.Reflect[k]), 2e-5) << k;
    }
  }
}

// The day's sums on both skies, evaluated apart from the C++ by docs/reference_values.py,
// lab(), "The package's split on both skies": beam, sky diffuse, ground reflected, total.
TEST(SkyModelsOverTheSplit, DaysAgreeWithTheReferenceEvaluation) {
  const struct {
    WorkingCopies w;
    int16_t xn;
    float tilt, azimuth, Kt;
    double isotropic[4], hdkr[4];
  } cases[] = {
      {SiteAt(40.5f),
       172,
       45,
       0,
       0.75f,
       {17.312536, 7.127230, 0.884334, 25.324100},
       {20.714013, 3.576213, 0.884334, 25.174560}},
      {SiteAt(40.5f),
       355,
       45,
       0,
       0.5f,
       {7.713296, 2.926893, 0.192164, 10.832352},
       {9.742757, 2.310745, 0.192164, 12.245665}},
      {SiteAt(40.5f),
       172,
       90,
       30,
       0.75f,
       {6.091104, 4.175035, 3.019305, 13.285444},
       {7.307645, 2.591606, 3.019305, 12.918556}},
      {Sydney(),
       172,
       30,
       180,
       0.6f,
       {10.481465, 3.594827, 0.128873, 14.205166},
       {13.001099, 2.331915, 0.128873, 15.461888}},
  };
  for (const auto& c : cases) {
    const Page page = PageOf(c.w, c.xn, c.tilt, c.azimuth, c.Kt, 0.2f);
    const SkyModelDay day = SkyModelsOverTheSplit(page.d, page.h, page.Hg, page.Hdf, 0.2f);
    const TiltedHour* skies[2] = {&day.isotropic, &day.hdkr};
    const double* expected[2] = {c.isotropic, c.hdkr};
    for (int s = 0; s < 2; ++s) {
      const double got[4] = {skies[s]->beam, skies[s]->sky_diffuse, skies[s]->ground_reflected,
                             skies[s]->total};
      for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i], expected[s][i], 1e-4 + 1e-5 * expected[s][i])
            << c.xn << " tilt " << c.tilt << (s ? " HDKR " : " isotropic ") << i;
      }
    }
  }
}

// The rows carry what each sky was given: the split's hour of global and diffuse radiation,
// its E.T. radiation and the beam ratio, with the hours centred on solar noon.
TEST(SkyModelsOverTheSplit, RowsCarryTheirInputs) {
  const Page page = PageOf(SiteAt(40.5f), 172, 45, 0, 0.75f, 0.2f);
  const SkyModelDay day = SkyModelsOverTheSplit(page.d, page.h, page.Hg, page.Hdf, 0.2f);
  ASSERT_EQ(day.hours.size(), 15u);
  EXPECT_EQ(day.hours[7].solar_mid, 12.0);
  EXPECT_EQ(day.hours[0].solar_mid, 5.0);
  for (const SkyModelHour& r : day.hours) {
    EXPECT_GT(r.Io, r.I) << r.solar_mid;
    EXPECT_GE(r.I, r.Id) << r.solar_mid;
    EXPECT_NEAR(r.hdkr.total, r.hdkr.beam + r.hdkr.sky_diffuse + r.hdkr.ground_reflected, 1e-12);
  }
}

TEST(SkyModelsOverTheSplit, PolarNightHasNoHours) {
  const Page page = PageOf(SiteAt(80.0f), 355, 45, 0, 0.5f, 0.2f);
  const SkyModelDay day = SkyModelsOverTheSplit(page.d, page.h, page.Hg, page.Hdf, 0.2f);
  EXPECT_TRUE(day.hours.empty());
  EXPECT_EQ(day.hdkr.total, 0.0);
}

}  // namespace
}  // namespace orb::model
