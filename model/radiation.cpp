#include "model/radiation.h"

#include <cmath>

#include "model/arc_cos.h"
#include "model/conversions.h"
#include "model/plane_trig.h"
#include "model/sun_day.h"

namespace orb::model {

float DayK(float Gsc) {
  return Gsc * 86400.0f / 3.14159f / 1000000.0f;
}

float HourK(float Gsc) {
  return Gsc * 43200.0f / 3.14159f;
}

namespace {

// The products the plane integrals are made of. Their vertical and tilted forms (CS and SC,
// phi - beta) describe a plane facing south, which faces the equator north of it. South of the
// equator the planes face north, towards the equator, and such a plane sees the sun as the
// south-facing plane of the same slope does at the site mirrored in the equator on a day of
// the opposite declination (the equator-facing form of Duffie and Beckman, whose latitude and
// declination change sign south of the equator). Gsc and the sunset hour angle stay the
// site's; the horizontal plane is its own mirror image.
PlaneProducts EquatorFacing(const PlaneProducts& p) {
  return p.phi < 0.0f ? MirroredInTheEquator(p) : p;
}

// Hday's integral for the site's products and the sunset hour angle omegaS (radian), with the
// plane's own sunset; not held at 0.
float DayIntegral(const PlaneProducts& site, Plane plane, float omegaS, float DayK) {
  const PlaneProducts p = EquatorFacing(site);
  float h = 0.0f;
  switch (plane) {
    case Plane::Horizontal:
      h = (std::sin(omegaS) * p.CC + omegaS * p.SS) * DayK;
      break;
    case Plane::Vertical:
      h = (std::sin(omegaS) * p.CS - omegaS * p.SC) * DayK;
      break;
    case Plane::Tilted:
      h = (std::sin(omegaS) * p.TiltA - omegaS * p.TiltB) * DayK;
      break;
  }
  // A steep plane loses the sun behind it before the sun sets.
  const float omegaSPlane = ArcCos(-std::tan(p.phi - p.beta) * std::tan(p.delta));
  if (omegaSPlane < omegaS) {
    h = (std::sin(omegaSPlane) * p.TiltC + omegaSPlane * p.TiltD) * DayK;
  }
  return h;
}

}  // namespace

float SlopeOf(Plane plane, float Tilt) {
  switch (plane) {
    case Plane::Horizontal:
      return 0.0f;
    case Plane::Vertical:
      return 90.0f;
    case Plane::Tilted:
      break;
  }
  return Tilt;
}

float Hday(const SolarDay& d, Plane plane, float DayK) {
  const float h = DayIntegral(d.Trig, plane, d.SunsetHAr, DayK);
  return h < 0.0f ? 0.0f : h;
}

float DailyTotal(int16_t n, float LatW, Plane plane, float Tilt) {
  const float Sd = Declination(n);
  const float omegaS = ArcCos(-std::tan(fnrad(LatW)) * std::tan(fnrad(Sd)));
  const PlaneProducts p = PlaneProductsOf(LatW, Sd, SlopeOf(plane, Tilt), 0.0f);
  const float h = DayIntegral(p, plane, omegaS, DayK(NormalIrradiance(n)));
  return h < 0.0f ? 0.0f : h;
}

float Ehour(SolarDay& d, Plane plane, int16_t r, float HourK) {
  if (r < 1 || r > kLastHourRow) return 0.0f;
  const PlaneProducts p = EquatorFacing(d.Trig);
  const float omegaS = d.SunsetHAr;
  float omega1 = fnrad(d.HA[r - 1]);
  float omega2 = fnrad(d.HA[r]);
  // The sunrise and sunset rows are floored to the minute and may lie just outside the day.
  if (omega1 < -omegaS) {
    omega1 = -omegaS;
    d.HA[r - 1] = -d.SunsetHA;
  }
  if (omega2 > omegaS) {
    omega2 = omegaS;
    d.HA[r] = d.SunsetHA;
  }
  // Both ends beyond the same end of the day (the two rows of a polar-night day, both floored
  // to the minute before noon): the interval lies below the horizon and receives nothing.
  if (omega2 < omega1) return 0.0f;
  const float ds = std::sin(omega2) - std::sin(omega1);
  const float dw = omega2 - omega1;
  float e = 0.0f;
  switch (plane) {
    case Plane::Horizontal:
      e = (ds * p.CC + dw * p.SS) * HourK;
      break;
    case Plane::Vertical:
      e = (ds * p.CS - dw * p.SC) * HourK;
      break;
    case Plane::Tilted:
      e = (ds * p.TiltA - dw * p.TiltB) * HourK;
      break;
  }
  return e < 0.0f ? 0.0f : e;
}

}  // namespace orb::model
