// The parameter set: the 19 numbers of all user input, in four groups indexed from 1, in
// the order of the parameter file.
#pragma once

#include <array>

#include "model/working_copies.h"

namespace orb::params {

struct ParamSet {
  std::array<float, 8> MainPar{};  // 1 Lat, 2 Lloc, 3 Lst, 4 Month, 5 Day, 6 Tilt, 7 SurfAz
  std::array<float, 7> WavePar{};  // 1 WbLow, 2 WbHigh, 3 FracLow, 4 FracHigh, 5 TfStart, 6 TfEnd
  std::array<float, 4> DstPar{};   // 1 DstOn, 2 DstStart, 3 DstEnd
  std::array<float, 4> LatPar{};   // 1 LatLow, 2 LatStep, 3 LatCurves

  static constexpr int kCount = 19;

  // Parameter k (1-19) in file order.
  float& ByFileIndex(int k);
  float ByFileIndex(int k) const { return const_cast<ParamSet*>(this)->ByFileIndex(k); }

  float& Lat() { return MainPar[1]; }       // local latitude, north positive, degree
  float& Lloc() { return MainPar[2]; }      // local longitude, west positive, degree
  float& Lst() { return MainPar[3]; }       // standard (time-zone) longitude, degree
  float& Month() { return MainPar[4]; }     // 1-12
  float& Day() { return MainPar[5]; }       // 1-31
  float& Tilt() { return MainPar[6]; }      // surface tilt from the horizontal, degree
  float& SurfAz() { return MainPar[7]; }    // surface azimuth, due south 0, degree
  float& WbLow() { return WavePar[1]; }     // wave band, nm
  float& WbHigh() { return WavePar[2]; }    // nm
  float& FracLow() { return WavePar[3]; }   // cumulative spectral fraction at WbLow
  float& FracHigh() { return WavePar[4]; }  // cumulative spectral fraction at WbHigh
  float& TfStart() { return WavePar[5]; }   // time frame, local clock hour
  float& TfEnd() { return WavePar[6]; }     // local clock hour
  float& DstOn() { return DstPar[1]; }      // daylight saving: 1 yes, 0 no
  float& DstStart() { return DstPar[2]; }   // first day number with daylight saving
  float& DstEnd() { return DstPar[3]; }     // last day number with daylight saving
  float& LatLow() { return LatPar[1]; }     // lowest latitude of the graphs' range, degree
  float& LatStep() { return LatPar[2]; }    // interval of the range, degree
  float& LatCurves() { return LatPar[3]; }  // number of latitudes

  bool operator==(const ParamSet&) const = default;
};

// The delivered parameters: New York's latitude and longitude on 21 June, a 45 degree
// south-facing surface, the 300-1100 nm band from 9 to 18 o'clock.
void ParamDefaults(ParamSet& p);

// The working copies the computations read, made from the parameters: all of them, or those
// of the site, date and surface group, or of the daylight-saving group.
void MakeWorkingCopies(ParamSet& p, model::WorkingCopies& w);
void MakeMainWorkingCopies(ParamSet& p, model::WorkingCopies& w);
void MakeDaylightWorkingCopies(ParamSet& p, model::WorkingCopies& w);

// Drops curves of the latitude range until its highest latitude is 90 or less, also with the
// count as the parameter file gives it back. Stops at zero curves when the range can never
// come down (no step, or a negative one).
void ApplyLatitudeRangeBound(ParamSet& p);

}  // namespace orb::params
