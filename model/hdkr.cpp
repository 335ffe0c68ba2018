/*
 * Splits an hour's radiation on a slope into beam, sky and ground parts under two sky models. Both
 * cap the diffuse at the global radiation and share the ground term, so they differ only in how
 * they treat the diffuse sky.
 */
#include "model/hdkr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orb::model {

namespace {

double Radian(double degree) {
  return degree * std::numbers::pi / 180.0;
}

TiltedHour Summed(double beam, double sky_diffuse, double ground_reflected) {
  return {beam, sky_diffuse, ground_reflected, beam + sky_diffuse + ground_reflected};
}

}  // namespace

TiltedHour IsotropicHour(double I, double Id, double Rb, double slope, double rho) {
  const double diffuse = std::min(Id, I);
  const double cos_beta = std::cos(Radian(slope));
  return Summed((I - diffuse) * Rb, diffuse * (1.0 + cos_beta) / 2.0,
                I * rho * (1.0 - cos_beta) / 2.0);
}

HdkrIndices HdkrIndicesOf(double I, double Id, double Io) {
  const double Ib = I - std::min(Id, I);
  // With I = 2, Id = 1 and Io = 4, Ib is 1, Ai 0.25 and f 0.707.
  return {Ib, Io > 0.0 ? std::clamp(Ib / Io, 0.0, 1.0) : 0.0,
          I > 0.0 ? std::sqrt(std::max(Ib, 0.0) / I) : 0.0};
}

TiltedHour HdkrHour(double I, double Id, double Io, double Rb, double slope, double rho) {
  const double diffuse = std::min(Id, I);
  const auto [Ib, Ai, f] = HdkrIndicesOf(I, Id, Io);
  const double beta = Radian(slope);
  const double cos_beta = std::cos(beta);
  const double horizon = 1.0 + f * std::pow(std::sin(beta / 2.0), 3);
  // The share Ai moves from the dome to the beam; without beam, Ai and f are 0 and the isotropic
  // result returns.
  return Summed((Ib + diffuse * Ai) * Rb, diffuse * (1.0 - Ai) * (1.0 + cos_beta) / 2.0 * horizon,
                I * rho * (1.0 - cos_beta) / 2.0);
}

}  // namespace orb::model
