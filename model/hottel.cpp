/*
 * Computes clear-sky transmittances: the climate picks three correction factors, these scale
 * constants fitted to altitude, and the constants feed an exponential in the sun's zenith angle.
 * The diffuse value follows from the beam value alone, so the beam has to be computed first.
 */
#include "model/hottel.h"

#include <cmath>
#include <numbers>

namespace orb::model {

namespace {

struct ClimateFactors {
  double r0, r1, rk;
};

// DB's Table 2.8.1.
ClimateFactors FactorsOf(ClimateType climate) {
  switch (climate) {
    case ClimateType::kTropical:
      return {0.95, 0.98, 1.02};
    case ClimateType::kMidlatitudeSummer:
      return {0.97, 0.99, 1.02};
    case ClimateType::kSubarcticSummer:
      return {0.99, 0.99, 1.01};
    case ClimateType::kMidlatitudeWinter:
      // Leaves the switch for the return below it, which also serves a value outside the
      // enumeration.
      break;
  }
  return {1.03, 1.01, 1.00};
}

}  // namespace

const char* ClimateTypeName(ClimateType climate) {
  switch (climate) {
    case ClimateType::kTropical:
      return "Tropical";
    case ClimateType::kMidlatitudeSummer:
      return "Midlatitude summer";
    case ClimateType::kSubarcticSummer:
      return "Subarctic summer";
    case ClimateType::kMidlatitudeWinter:
      break;
  }
  return "Midlatitude winter";
}

HottelCoefficients HottelCoefficientsFor(double altitude_km, ClimateType climate) {
  const ClimateFactors c = FactorsOf(climate);
  const double A = altitude_km;
  return {c.r0 * (0.4237 - 0.00821 * (6.0 - A) * (6.0 - A)),
          c.r1 * (0.5055 + 0.00595 * (6.5 - A) * (6.5 - A)),
          c.rk * (0.2711 + 0.01858 * (2.5 - A) * (2.5 - A))};
}

double HottelBeamTransmittance(double zenith_deg, double altitude_km, ClimateType climate) {
  const double cos_zenith = std::cos(zenith_deg * std::numbers::pi / 180.0);
  // The angle is tested as well because the cosine of 90 degrees comes out slightly above 0 in
  // floating point, which would let a0 through.
  if (zenith_deg >= 90.0 || cos_zenith <= 0.0) return 0.0;
  const HottelCoefficients h = HottelCoefficientsFor(altitude_km, climate);
  return h.a0 + h.a1 * std::exp(-h.k / cos_zenith);
}

double LiuJordanDiffuseTransmittance(double beam_transmittance) {
  // A tropical sea-level site with the sun overhead has a beam value of about 0.62, which gives
  // 0.088 here.
  return 0.271 - 0.294 * beam_transmittance;
}

}  // namespace orb::model
