/*
 * Evaluates three piecewise fits of the daily diffuse share, each a stateless function that raises
 * a negative clearness index to 0 before it picks a branch.
 */
#include "model/diffuse_fraction.h"

#include <algorithm>

namespace orb::model {

double ErbsDiffuseFraction(double KT, double sunset_hour_angle_deg) {
  const double k = std::max(KT, 0.0);
  if (sunset_hour_angle_deg <= 81.4) {
    if (k >= 0.715) return 0.143;
    return 1.0 - 0.2727 * k + 2.4495 * k * k - 11.9514 * k * k * k + 9.3879 * k * k * k * k;
  }
  if (k >= 0.722) return 0.175;
  return std::min(1.0 + 0.2832 * k - 2.5557 * k * k + 0.8448 * k * k * k, 1.0);
}

double LiuJordanDiffuseFraction(double KT) {
  const double k = std::max(KT, 0.0);
  if (k >= 0.75) return 0.166;
  return std::min(1.0045 + 0.04349 * k - 3.5227 * k * k + 2.6313 * k * k * k, 1.0);
}

double CollaresPereiraRablDiffuseFraction(double KT) {
  const double k = std::max(KT, 0.0);
  if (k <= 0.17) return 0.99;
  if (k < 0.75) {
    return 1.188 - 2.272 * k + 9.473 * k * k - 21.865 * k * k * k + 14.648 * k * k * k * k;
  }
  // The line falls from 0.227 at k = 0.75 to 0.2 at 0.80, so it meets the constant below without a
  // step.
  if (k < 0.80) return -0.54 * k + 0.632;
  return 0.2;
}

}  // namespace orb::model
