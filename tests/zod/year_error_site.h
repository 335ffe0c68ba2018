// Test support: the site the year's error tests run on, the delivered orb.dft's longitude and
// standard meridian at a latitude of the test's.
#pragma once

#include "model/working_copies.h"

namespace orb::zod::testing {

inline model::WorkingCopies SiteAtLatitude(float lat) {
  model::WorkingCopies w;
  w.LatW = lat;
  w.LlocW = 74.5f;
  w.LstW = 75.0f;
  return w;
}

}  // namespace orb::zod::testing
