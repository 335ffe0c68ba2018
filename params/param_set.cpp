#include "params/param_set.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "runtime/number_text.h"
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

namespace {

// The highest latitude of a range of `curves` latitudes, in the float arithmetic the bound
// has always used, so a last latitude that rounds to exactly 90 is kept as before.
bool HighestAbove90(float low, float step, float curves) {
  return low + (curves - 1) * step > 90;
}

// Whether a range of `curves` latitudes ends at 90 or below, also with the count as the
// parameter file gives it back: a count with more digits than the file keeps may read back
// larger, and the next start would drop a curve more.
bool Fits(float low, float step, float curves) {
  return !HighestAbove90(low, step, curves) &&
         !HighestAbove90(low, step, runtime::AsWritten(curves));
}

// Positive floats are ordered as their bit patterns, which lets the largest count that fits
// be found by halving in 32 steps whatever its size. (memcpy, not std::bit_cast, which the
// browser build's C++ library lacks.)
uint32_t Bits(float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
float FromBits(uint32_t bits) {
  float x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace

void ApplyLatitudeRangeBound(ParamSet& p) {
  float& curves = p.LatCurves();
  const float low = p.LatLow();
  const float step = p.LatStep();
  if (Fits(low, step, curves)) {
    if (curves < 0) curves = 0;  // a count is never below none
    return;
  }
  // Without a positive step the highest latitude never comes down as curves are dropped.
  if (!(step > 0) || !(curves > 0)) {
    curves = 0;
    return;
  }
  // With a positive step the highest latitude grows with the count (and the count read back
  // with it), so the counts that fit are those below some edge: find the largest float in
  // (0, curves) that still fits.
  uint32_t fits = 0;  // +0, which always fits as far as the search is concerned
  uint32_t too_many = Bits(curves);
  while (too_many - fits > 1) {
    const uint32_t middle = fits + (too_many - fits) / 2;
    if (!Fits(low, step, FromBits(middle))) {
      too_many = middle;
    } else {
      fits = middle;
    }
  }
  // Dropping curves one at a time only ever reaches the stored count less a whole number:
  // round the edge down to the nearest such count (every float from 2^23 up is whole).
  const float edge = FromBits(fits);
  const float whole_part = std::floor(curves);
  const float fraction = curves - whole_part;
  const float count = fraction + std::floor(edge - fraction);
  curves = count > 0 ? count : 0;
}

}  // namespace orb::params
