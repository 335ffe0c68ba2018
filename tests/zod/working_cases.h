// The parameter sets and dates the working tests run every quantity on: the delivered orb.dft,
// a southern site, polar day and polar night, the polar circles on 21 June where the package's
// arc cosine takes each of its branches (c = -tan phi tan delta just inside -1, within its
// 0.00001 of c² = 1 on either side), and daylight saving on, with a day on each side of its
// start.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/working_copies.h"
#include "params/param_file.h"
#include "params/param_set.h"

namespace orb::zod::testing {

struct WorkingCase {
  std::string name;
  params::ParamSet params;
  int16_t month = 0, day = 0;
};

// gtest names a failing case by its name, not its bytes.
inline void PrintTo(const WorkingCase& c, std::ostream* os) {
  *os << c.name;
}

inline params::ParamSet Delivered() {
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(ORB_DELIVERED_DFT, p, w);
  return p;
}

inline params::ParamSet Site(float lat, float lloc, float lst) {
  params::ParamSet p = Delivered();
  p.Lat() = lat;
  p.Lloc() = lloc;
  p.Lst() = lst;
  return p;
}

inline params::ParamSet WithDaylightSaving() {
  params::ParamSet p = Delivered();
  p.DstOn() = 1;  // from day 97, 7 April, to day 297
  return p;
}

inline std::vector<WorkingCase> WorkingCases() {
  const params::ParamSet sydney = Site(-33.9f, -151.2f, -150.0f);
  const params::ParamSet north80 = Site(80.0f, -15.0f, -15.0f);
  const params::ParamSet south80 = Site(-80.0f, 60.0f, 60.0f);
  return {
      {"delivered_21_june", Delivered(), 6, 21},
      {"delivered_1_january", Delivered(), 1, 1},
      {"delivered_equinox", Delivered(), 3, 22},
      {"sydney_21_june", sydney, 6, 21},
      {"sydney_15_december", sydney, 12, 15},
      {"polar_day_80_north", north80, 6, 21},
      {"polar_night_80_north", north80, 12, 21},
      {"polar_night_80_south", south80, 6, 21},
      {"polar_edge_80_north", north80, 4, 15},
      // c = -0.9999912, c² - 1 = -1.75E-05: the arc cosine's formula, next to its clamp.
      {"arctic_circle_inside", Site(66.5501f, -15.0f, -15.0f), 6, 21},
      // c = -0.9999958, c² - 1 = -8.5E-06: taken as polar day, 3.14159.
      {"arctic_circle_polar_day", Site(66.5502f, -15.0f, -15.0f), 6, 21},
      // c = 0.9999958: taken as polar night, 0.
      {"antarctic_circle_polar_night", Site(-66.5502f, 60.0f, 60.0f), 6, 21},
      // omega_s_r = 1.57535: seven digits, the last a zero the package's number text drops.
      {"southern_equinox", Site(-23.3f, -39.61f, -30.0f), 9, 22},
      {"daylight_saving_6_april", WithDaylightSaving(), 4, 6},
      {"daylight_saving_7_april", WithDaylightSaving(), 4, 7},
      {"daylight_saving_february", WithDaylightSaving(), 2, 28},
  };
}

}  // namespace orb::zod::testing
