#include "model/plane_trig.h"

#include <cmath>

#include "model/conversions.h"

namespace orb::model {

void PlaneTrig(const WorkingCopies& w, SolarDay& d) {
  d.Trig = PlaneProductsOf(w.LatW, d.Sd, w.TiltW, w.AzW);
}

namespace {

// The products of latitude phi, declination delta, tilt beta and azimuth gamma, in radians.
PlaneProducts ProductsOfAngles(float phi, float delta, float beta, float gamma) {
  PlaneProducts p;
  p.phi = phi;
  p.delta = delta;
  p.beta = beta;
  p.gamma = gamma;
  p.CC = std::cos(p.phi) * std::cos(p.delta);
  p.SS = std::sin(p.phi) * std::sin(p.delta);
  p.CS = std::cos(p.delta) * std::sin(p.phi);
  p.SC = std::cos(p.phi) * std::sin(p.delta);
  // An equator-facing plane of tilt beta at latitude phi sees the sun as a horizontal plane at
  // latitude phi - beta does; TiltA and TiltB write that angle through its complement.
  p.TiltA = std::cos(p.delta) * std::sin(1.5707965f - p.beta + p.phi);
  p.TiltB = std::cos(1.5707965f - p.beta + p.phi) * std::sin(p.delta);
  p.TiltC = std::cos(p.phi - p.beta) * std::cos(p.delta);
  p.TiltD = std::sin(p.phi - p.beta) * std::sin(p.delta);
  return p;
}

}  // namespace

PlaneProducts PlaneProductsOf(float LatW, float Sd, float TiltW, float AzW) {
  return ProductsOfAngles(fnrad(LatW), fnrad(Sd), fnrad(TiltW), fnrad(AzW));
}

PlaneProducts MirroredInTheEquator(const PlaneProducts& p) {
  return ProductsOfAngles(-p.phi, -p.delta, p.beta, p.gamma);
}

}  // namespace orb::model
