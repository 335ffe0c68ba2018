#include "model/hdkr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/extraterrestrial_day.h"
#include "model/solar_constants.h"
#include "model/sun_day.h"

namespace orb::model {
namespace {

void ExpectParts(const TiltedHour& h, const double (&expected)[4], double tolerance,
                 const char* what) {
  EXPECT_NEAR(h.beam, expected[0], tolerance) << what;
  EXPECT_NEAR(h.sky_diffuse, expected[1], tolerance) << what;
  EXPECT_NEAR(h.ground_reflected, expected[2], tolerance) << what;
  EXPECT_NEAR(h.total, expected[3], tolerance) << what;
}

// Duffie and Beckman, Example 2.15.1: a surface sloped 60 degrees towards the south at 40 N,
// the hour 9-10 on 20 February, I = 1.04 MJ/m2 and rho = 0.60. The book splits I with Erbs's
// hourly correlation into Id = 0.796 and Ib = 0.244 MJ/m2, takes Rb = 1.71 at the middle of the
// hour and finds IT = 1.17 MJ/m2: 0.417 beam, 0.597 sky diffuse, 0.156 ground reflected.
TEST(IsotropicHour, DuffieAndBeckmansExample2151) {
  ExpectParts(IsotropicHour(1.04, 0.796, 1.71, 60.0, 0.6), {0.417, 0.597, 0.156, 1.17}, 0.0015,
              "Example 2.15.1");
}

// Example 2.16.1 does the same hour with the HDKR sky; we have not the book's figures at hand,
// so the hour is checked against docs/reference_values.py, lab(), "Tilted hour", with that
// hour's Io of 2.3349 MJ/m2 (DB eq. 1.10.4 with Gsc 1367, eq. 1.4.1a and Cooper's
// declination, as below) and Rb 1.7144 (the Rb behind the book's 1.71). The other rows are a
// clear hour on a 45 degree plane and a dull one on a wall with the sun low in front of it.
TEST(SkyModels, HoursAgreeWithTheReferenceEvaluation) {
  const struct {
    double I, Id, Io, Rb, slope, rho;
    double isotropic[4], hdkr[4];
  } cases[] = {
      {1.04,
       0.796,
       2.3349,
       1.7144,
       60,
       0.6,
       {0.418314, 0.597000, 0.156000, 1.171314},
       {0.560923, 0.566982, 0.156000, 1.283904}},
      {3.2,
       0.6,
       4.1,
       0.9,
       45,
       0.2,
       {2.340000, 0.512132, 0.093726, 2.945858},
       {2.682439, 0.196830, 0.093726, 2.972995}},
      {0.5,
       0.45,
       1.5,
       2.5,
       90,
       0.3,
       {0.125000, 0.225000, 0.075000, 0.425000},
       {0.162500, 0.241817, 0.075000, 0.479317}},
  };
  for (const auto& c : cases) {
    ExpectParts(IsotropicHour(c.I, c.Id, c.Rb, c.slope, c.rho), c.isotropic, 1e-6, "isotropic");
    ExpectParts(HdkrHour(c.I, c.Id, c.Io, c.Rb, c.slope, c.rho), c.hdkr, 1e-6, "HDKR");
  }
}

// The indices of that hour: Ai = 0.244 / 2.3349 of the beam's share of the E.T. radiation, f =
// sqrt(0.244 / 1.04) from the book's Ib and I.
TEST(SkyModels, HdkrIndicesOfExample2161) {
  const HdkrIndices x = HdkrIndicesOf(1.04, 0.796, 2.3349);
  EXPECT_NEAR(x.Ib, 0.244, 1e-12);
  EXPECT_NEAR(x.Ai, 0.104501, 1e-6);
  EXPECT_NEAR(x.f, 0.484371, 1e-6);
}

// The Io of that hour, from the package's declination of 20 February (n = 51).
TEST(SkyModels, ExtraterrestrialHourOfExample2151) {
  const DayAngles a{40.0, static_cast<double>(Declination(51))};
  EXPECT_NEAR(ExtraterrestrialHour(a, kSolarConstantWrc * PackageEccentricity(51), -45.0, -30.0),
              2.3349, 0.00005);
}

// On the horizontal (slope 0, Rb 1) both skies give back the hour's global radiation, with no
// part from the ground; HDKR moves diffuse into the beam but loses none of it.
TEST(SkyModels, HorizontalPlaneReceivesTheGlobalRadiation) {
  for (const double Id : {0.0, 0.3, 1.0, 1.2}) {
    EXPECT_DOUBLE_EQ(IsotropicHour(1.2, Id, 1.0, 0.0, 0.5).total, 1.2) << Id;
    const TiltedHour h = HdkrHour(1.2, Id, 3.0, 1.0, 0.0, 0.5);
    EXPECT_NEAR(h.total, 1.2, 1e-12) << Id;
    EXPECT_EQ(h.ground_reflected, 0.0) << Id;
  }
}

// An overcast hour (all diffuse) has no anisotropy: HDKR is the isotropic sky then.
TEST(SkyModels, OvercastHourIsIsotropicUnderHdkr) {
  const TiltedHour iso = IsotropicHour(0.8, 0.8, 1.6, 50.0, 0.2);
  const TiltedHour hdkr = HdkrHour(0.8, 0.8, 2.5, 1.6, 50.0, 0.2);
  EXPECT_EQ(iso.beam, 0.0);
  EXPECT_DOUBLE_EQ(hdkr.beam, 0.0);
  EXPECT_DOUBLE_EQ(hdkr.sky_diffuse, iso.sky_diffuse);
  EXPECT_DOUBLE_EQ(hdkr.total, iso.total);
}

// Hours with nothing to divide by, or inconsistent ones, stay numbers: no sun (I = 0, Io = 0),
// a diffuse above the global (taken as the global), a beam above the E.T. radiation (Ai held
// at 1, all the diffuse circumsolar).
TEST(SkyModels, DegenerateHoursStayNumbers) {
  const TiltedHour night = HdkrHour(0.0, 0.0, 0.0, 0.0, 45.0, 0.2);
  EXPECT_EQ(night.total, 0.0);
  const TiltedHour excess = HdkrHour(1.0, 1.3, 2.0, 1.5, 45.0, 0.2);
  EXPECT_EQ(excess.beam, 0.0);
  EXPECT_DOUBLE_EQ(excess.total, IsotropicHour(1.0, 1.0, 1.5, 45.0, 0.2).total);
  const TiltedHour bright = HdkrHour(3.0, 0.5, 2.0, 1.2, 30.0, 0.2);
  EXPECT_DOUBLE_EQ(bright.beam, 3.0 * 1.2);
  EXPECT_DOUBLE_EQ(bright.sky_diffuse, 0.0);
  for (const TiltedHour& h : {night, excess, bright}) EXPECT_TRUE(std::isfinite(h.total));
}

}  // namespace
}  // namespace orb::model
