// Degree arithmetic in double precision for the precise sun (the package's own fnrad and fndeg
// are single precision with pi as 3.14159, and must stay so for its digits).
#pragma once

#include <cmath>

namespace orb::model {

inline constexpr double kPrecisePi = 3.14159265358979323846;

inline double Radians(double degree) {
  return degree * (kPrecisePi / 180);
}
inline double Degrees(double radian) {
  return radian * (180 / kPrecisePi);
}
inline double SinDeg(double degree) {
  return std::sin(Radians(degree));
}
inline double CosDeg(double degree) {
  return std::cos(Radians(degree));
}

// An angle brought into 0..360 degrees.
inline double Reduce360(double degree) {
  const double r = std::fmod(degree, 360.0);
  return r < 0 ? r + 360 : r;
}

// An angle brought into -180..180 degrees.
inline double Reduce180(double degree) {
  const double r = Reduce360(degree);
  return r > 180 ? r - 360 : r;
}

}  // namespace orb::model
