// Ground-level radiation of one day on one plane, hour by hour: the day's global and diffuse
// radiation split into hours around solar noon, and each hour's direct, diffuse and reflected
// parts on the plane.
#pragma once

#include <array>

#include "model/solar_day.h"

namespace orb::model {

// Diffuse transmission coefficient for the daily clearness index Kt (sine of radians).
float DiffuseCoefficient(float Kt);

// A day has at most 24 rounded hours; rows are indexed from 1.
inline constexpr int kMaxGroundHours = 24;

struct GroundHours {
  int N = 0;   // hour rows 1..N: the day length rounded to whole hours
  int L0 = 0;  // label hour of row 1 (its interval starts at L0:00 or L0:30 solar time)
  // Per row: MJ/m2 in the hour on the plane, the hour's shares of the day's global (Rt) and
  // diffuse (Rd) radiation, and the PAR in mole/m2.
  std::array<float, kMaxGroundHours + 1> Direct{}, Diffuse{}, Reflect{}, Total{}, Rt{}, Rd{},
      ParRow{};
};

// Splits the day's global radiation Hg and diffuse radiation Hdf (MJ/m2, horizontal) into
// hours and projects them on the plane whose products are in d.Trig (the last PlaneTrig
// call), with ground reflectance Rho. The hourly shares of the day come from two polynomials
// fitted in the hour distance from noon and the sunset hour angle d.SunsetHA.
GroundHours SplitIntoHours(const SolarDay& d, float Hg, float Hdf, float Rho);

}  // namespace orb::model
