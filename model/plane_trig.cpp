#include "model/plane_trig.h"

#include <cmath>

#include "model/conversions.h"

namespace orb::model {

void PlaneTrig(const WorkingCopies& w, SolarDay& d) {
  d.Trig = PlaneProductsOf(w.LatW, d.Sd, w.TiltW, w.AzW);
}

PlaneProducts PlaneProductsOf(float LatW, float Sd, float TiltW, float AzW) {
  PlaneProducts p;
  p.phi = fnrad(LatW);
  p.delta = fnrad(Sd);
  p.beta = fnrad(TiltW);
  p.gamma = fnrad(AzW);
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

}  // namespace orb::model
