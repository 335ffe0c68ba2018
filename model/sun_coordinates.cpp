#include "model/sun_coordinates.h"

#include <cmath>

#include "model/precise_angles.h"

namespace orb::model {

SunCoordinates PreciseSunAt(double jd) {
  const double T = (jd - 2451545.0) / 36525.0;
  const double L0 = Reduce360(280.46646 + 36000.76983 * T + 0.0003032 * T * T);
  const double M = Reduce360(357.52911 + 35999.05029 * T - 0.0001537 * T * T);
  const double e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
  const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * SinDeg(M) +
                   (0.019993 - 0.000101 * T) * SinDeg(2 * M) + 0.000289 * SinDeg(3 * M);
  const double true_longitude = L0 + C;
  const double v = M + C;
  const double R = 1.000001018 * (1 - e * e) / (1 + e * CosDeg(v));
  const double Omega = 125.04 - 1934.136 * T;
  const double nutation_in_longitude = -0.00478 * SinDeg(Omega);
  const double lambda = Reduce360(true_longitude - 0.00569 + nutation_in_longitude);
  const double epsilon0 =
      23.0 + 26.0 / 60 + (21.448 - (46.8150 + (0.00059 - 0.001813 * T) * T) * T) / 3600;
  const double epsilon = epsilon0 + 0.00256 * CosDeg(Omega);

  SunCoordinates c;
  c.apparent_longitude = lambda;
  c.obliquity = epsilon;
  c.right_ascension =
      Reduce360(Degrees(std::atan2(CosDeg(epsilon) * SinDeg(lambda), CosDeg(lambda))));
  c.declination = Degrees(std::asin(SinDeg(epsilon) * SinDeg(lambda)));
  c.distance = R;
  const double E = L0 - 0.0057183 - c.right_ascension + nutation_in_longitude * CosDeg(epsilon);
  c.equation_of_time = 4 * Reduce180(E);
  c.mean_longitude = L0;
  c.mean_anomaly = M;
  c.equation_of_centre = C;
  c.node = Omega;
  c.nutation_in_longitude = nutation_in_longitude;
  c.mean_obliquity = epsilon0;
  return c;
}

}  // namespace orb::model
