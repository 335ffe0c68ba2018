#include "params/param_set.h"

#include <cmath>

#include "runtime/rounding.h"

namespace orb::params {

float& ParamSet::ByFileIndex(int k) {
  if (k <= 7) return MainPar[k];
  if (k <= 13) return WavePar[k - 7];
  if (k <= 16) return DstPar[k - 13];
  return LatPar[k - 16];
}

void ParamDefaults(ParamSet& p) {
  p.MainPar = {0, 40.5f, 74.5f, 75, 6, 21, 45, 0};
  p.WavePar = {0, 300, 1100, .0121f, .7395f, 9, 18};
  p.DstPar = {0, 0, 97, 297};
  p.LatPar = {0, 0, 10, 5};
}

void MakeMainWorkingCopies(ParamSet& p, model::WorkingCopies& w) {
  w.LatW = p.Lat();
  w.LlocW = p.Lloc();
  w.LstW = p.Lst();
  w.MonthW = runtime::Cint(p.Month());
  w.DayW = runtime::Cint(p.Day());
  w.TiltW = p.Tilt();
  w.AzW = p.SurfAz();
}

void MakeDaylightWorkingCopies(ParamSet& p, model::WorkingCopies& w) {
  w.DstOnW = p.DstOn();
  w.DstStartW = p.DstStart();
  w.DstEndW = p.DstEnd();
}

void MakeWorkingCopies(ParamSet& p, model::WorkingCopies& w) {
  MakeMainWorkingCopies(p, w);
  MakeDaylightWorkingCopies(p, w);
}

void ApplyLatitudeRangeBound(ParamSet& p) {
  float& curves = p.LatCurves();
  const float low = p.LatLow();
  const float step = p.LatStep();
  auto above_90 = [&] { return low + (curves - 1) * step > 90; };
  if (!above_90()) return;
  // A huge count would take forever one curve at a time (and a float that large does not
  // change when 1 is taken off): jump to just above the answer, then step down as usual.
  if (step > 0) {
    const double fits = std::floor((90.0 - low) / step) + 1;
    const double surplus = std::floor(static_cast<double>(curves) - fits) - 1;
    if (surplus > 0) curves = static_cast<float>(curves - surplus);
  } else if (curves > 0) {
    curves = 0;  // the highest latitude only grows as curves are dropped
    return;
  }
  while (curves > 0 && above_90()) curves -= 1;
  if (curves < 0) curves = 0;
}

}  // namespace orb::params
