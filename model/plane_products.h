// Trigonometric products of latitude, declination and one plane's tilt and azimuth, shared by
// the angle-of-incidence formulas and the radiation integrals. All are dimensionless but the
// four angles. TiltA..TiltD describe a plane tilted by beta towards the south: its sun is that of
// a horizontal plane at latitude phi - beta (Duffie and Beckman 2013, section 1.6), which in
// the northern hemisphere is the plane facing the equator; the radiation integrals take those of
// the site mirrored in the equator for a southern one.
#pragma once

namespace orb::model {

struct PlaneProducts {
  float CC = 0.0f;     // cos phi cos delta
  float SS = 0.0f;     // sin phi sin delta
  float CS = 0.0f;     // cos delta sin phi
  float SC = 0.0f;     // cos phi sin delta
  float TiltA = 0.0f;  // cos delta sin(pi/2 - beta + phi), = cos(phi - beta) cos delta
  float TiltB = 0.0f;  // cos(pi/2 - beta + phi) sin delta, = -sin(phi - beta) sin delta
  float TiltC = 0.0f;  // cos(phi - beta) cos delta
  float TiltD = 0.0f;  // sin(phi - beta) sin delta
  float phi = 0.0f;    // latitude, radian
  float delta = 0.0f;  // declination, radian
  float beta = 0.0f;   // plane tilt, radian
  float gamma = 0.0f;  // plane azimuth, radian
};

}  // namespace orb::model
