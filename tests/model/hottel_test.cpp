#include "model/hottel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/solar_constants.h"
#include "model/sun_day.h"

namespace orb::model {
namespace {

// Duffie and Beckman, Example 2.8.1: Madison (43 N, altitude 270 m) on 22 August (n = 234) at
// 11:30 solar time, midlatitude summer: "tau_b = 0.62", with Gon from Gsc 1367 and eq. 1.4.1a
// (1338.5 W/m2) "Gcnb = 830 W/m2" and on the horizontal "Gcb = 702 W/m2". Example 2.8.2 goes
// on to the diffuse: "tau_d = 0.089". The book's figures are rounded, hence the tolerances.
TEST(Hottel, DuffieAndBeckmansExamples281And282) {
  const double delta = static_cast<double>(Declination(234)) * std::numbers::pi / 180.0;
  const double phi = 43.0 * std::numbers::pi / 180.0;
  const double omega = -7.5 * std::numbers::pi / 180.0;
  const double cos_zenith =
      std::cos(phi) * std::cos(delta) * std::cos(omega) + std::sin(phi) * std::sin(delta);
  const double zenith = std::acos(cos_zenith) * 180.0 / std::numbers::pi;
  const double tau_b = HottelBeamTransmittance(zenith, 0.27, ClimateType::kMidlatitudeSummer);
  const double Gon = kSolarConstantWrc * PackageEccentricity(234);
  EXPECT_NEAR(tau_b, 0.62, 0.005);
  EXPECT_NEAR(Gon * tau_b, 830.0, 0.5);
  EXPECT_NEAR(Gon * tau_b * cos_zenith, 702.0, 0.5);
  EXPECT_NEAR(LiuJordanDiffuseTransmittance(tau_b), 0.089, 0.0005);
}

// The four climates, evaluated apart from the C++ by docs/reference_values.py, lab(), "Hottel
// tau_b (zenith, km: ...)", from the zenith to a degree above the horizon and from sea level to
// Hottel's 2.5 km.
TEST(Hottel, TransmittanceAgreesWithTheReferenceEvaluation) {
  const struct {
    double zenith, altitude_km;
    double tau_b[4];  // in the order of kClimateTypes
  } cases[] = {
      {0, 0.0, {0.621450, 0.629112, 0.633634, 0.651003}},
      {30, 0.27, {0.616794, 0.624676, 0.629758, 0.647610}},
      {60, 1.0, {0.562344, 0.570334, 0.576953, 0.595288}},
      {80, 2.5, {0.426728, 0.434413, 0.442779, 0.460159}},
      {89, 0.0, {0.121733, 0.124296, 0.126859, 0.131984}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(HottelBeamTransmittance(c.zenith, c.altitude_km, kClimateTypes[i]), c.tau_b[i],
                  1e-6)
          << c.zenith << " " << c.altitude_km << " " << ClimateTypeName(kClimateTypes[i]);
    }
  }
}

// Below the horizon there is no beam; just above it the fit tends to its constant a0 (0.15 at
// 300 m in a midlatitude summer), not to 0.
TEST(Hottel, NothingWithTheSunAtOrBelowTheHorizon) {
  for (const ClimateType climate : kClimateTypes) {
    EXPECT_EQ(HottelBeamTransmittance(90.0, 0.3, climate), 0.0);
    EXPECT_EQ(HottelBeamTransmittance(95.0, 0.3, climate), 0.0);
    EXPECT_NEAR(HottelBeamTransmittance(89.99, 0.3, climate),
                HottelCoefficientsFor(0.3, climate).a0, 1e-6);
  }
  EXPECT_NEAR(HottelCoefficientsFor(0.3, ClimateType::kMidlatitudeSummer).a0, 0.15, 0.005);
}

// Higher up there is less air above: the beam transmittance grows with the altitude up to
// Hottel's 2.5 km, at every zenith angle.
TEST(Hottel, ClearerHigherUp) {
  for (const ClimateType climate : kClimateTypes) {
    for (double zenith = 0.0; zenith < 90.0; zenith += 10.0) {
      EXPECT_LT(HottelBeamTransmittance(zenith, 0.0, climate),
                HottelBeamTransmittance(zenith, 1.0, climate));
      EXPECT_LT(HottelBeamTransmittance(zenith, 1.0, climate),
                HottelBeamTransmittance(zenith, 2.5, climate));
    }
  }
}

TEST(Hottel, ClimateNamesAreThoseOfTheTable) {
  std::string names;
  for (const ClimateType climate : kClimateTypes)
    names += std::string(ClimateTypeName(climate)) + ";";
  EXPECT_EQ(names, "Tropical;Midlatitude summer;Subarctic summer;Midlatitude winter;");
}

}  // namespace
}  // namespace orb::model
