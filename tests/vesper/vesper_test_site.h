// Sites for VESPER's tests, from orb.dft's defaults with the place and clock changed.
#pragma once

#include "params/param_set.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper::testing {

// lat, lloc, lst in degree (west positive); daylight saving over days dst_start..dst_end when
// dst_start is above 0. The parameters themselves, for a test that changes more of them.
inline params::ParamSet TestSiteParams(float lat, float lloc, float lst, int dst_start = 0,
                                       int dst_end = 0) {
  params::ParamSet p;
  params::ParamDefaults(p);
  p.Lat() = lat;
  p.Lloc() = lloc;
  p.Lst() = lst;
  p.DstOn() = dst_start > 0 ? 1.0f : 0.0f;
  p.DstStart() = static_cast<float>(dst_start);
  p.DstEnd() = static_cast<float>(dst_end);
  return p;
}

inline VesperSite TestSite(float lat, float lloc, float lst, int dst_start = 0, int dst_end = 0) {
  return SiteFrom(TestSiteParams(lat, lloc, lst, dst_start, dst_end));
}

inline VesperSite NewYork(int dst_start = 0, int dst_end = 0) {
  return TestSite(40.75f, 73.98f, 75.0f, dst_start, dst_end);
}
inline VesperSite Sydney() {
  return TestSite(-33.87f, -151.21f, -150.0f);
}
inline VesperSite Tromso() {
  return TestSite(69.65f, -18.96f, -15.0f);
}

}  // namespace orb::vesper::testing
