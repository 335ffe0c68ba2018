// The model's one-line conversions. Every angle is kept in degrees and converted at the point of
// use, always with pi = 3.14159 (the library's pi would change the last digits the reports
// print), so that all programs of the package give the same digits.
#pragma once

#include <limits>

namespace orb::model {

// Whether x * factor stays finite, for a factor above 1.
constexpr bool ProductFits(float x, float factor) {
  const float limit = std::numeric_limits<float>::max() / factor;
  return x <= limit && x >= -limit;
}

// Degrees to radians, x * 3.14159 / 180. The product is formed first, then divided, which
// gives the digits the reports have always printed; only for angles so large that the product
// would overflow (above 1.08E+38 degrees) is the division made first, so that such an angle
// is still a finite one.
constexpr float fnrad(float x) {
  return ProductFits(x, 3.14159f) ? x * 3.14159f / 180.0f : x / 180.0f * 3.14159f;
}

// Radians to degrees, x * 180 / 3.14159, in the same way.
constexpr float fndeg(float x) {
  return ProductFits(x, 180.0f) ? x * 180.0f / 3.14159f : x / 3.14159f * 180.0f;
}

// Solar hour from local clock hour t, daylight-saving hours d (0 or 1) and time offset o
// (minutes, solar minus standard time: 4 minutes per degree of longitude plus the equation of
// time, Duffie and Beckman 2013, eq. 1.5.2): t - d + o / 60, hour.
constexpr float fnsolar(float t, float d, float o) {
  return t - d + o / 60.0f;
}

// Solar hour s back to local clock hour, d - o / 60 + s, hour; with s = 12 the clock time of
// solar noon. The inverse of fnsolar.
constexpr float fnclock(float d, float o, float s) {
  return d - o / 60.0f + s;
}

// Linear mapping a * b / c + d used to place values on a graph axis (pixel or cell). c is a
// scale the caller chooses and must not be 0.
constexpr float fnscale(float a, float b, float c, float d) {
  return a * b / c + d;
}

// The same mapping on a reversed axis (screen rows grow downwards), d - a * b / c.
constexpr float fnscale2(float a, float b, float c, float d) {
  return d - a * b / c;
}

}  // namespace orb::model
