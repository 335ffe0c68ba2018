/*
 * Follows a yearly cosine, from 1.033 at n = 365 to about 0.967 near n = 182.
 */
#include "model/solar_constants.h"

#include <cmath>
#include <numbers>

namespace orb::model {

double PackageEccentricity(int n) {
  return 1.0 + 0.033 * std::cos(static_cast<double>(n) * 2.0 * std::numbers::pi / 365.0);
}

}  // namespace orb::model
