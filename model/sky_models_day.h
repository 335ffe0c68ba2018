// The day on the tilted plane hour by hour from the package's hourly split (SplitIntoHours in
// model/ground_level.h), with the isotropic sky and with the HDKR sky of model/hdkr.h, in
// double precision: the lab's comparison of the two skies on the very hours the calculator's
// ground-level page shows.
#pragma once

#include <vector>

#include "model/ground_level.h"
#include "model/hdkr.h"
#include "model/solar_day.h"

namespace orb::model {

struct SkyModelHour {
  double solar_mid = 0;  // solar time at the middle of the hour, hour
  double I = 0;          // the hour's global radiation on the horizontal, Rt Hg, MJ/m2
  double Id = 0;         // its diffuse radiation, Rd Hdf (cut as the split cuts it), MJ/m2
  double Io = 0;         // its E.T. radiation on the horizontal (DB eq. 1.10.4), MJ/m2
  double Rb = 0;         // cos theta / cos theta_z at the middle of the hour, 0 with the sun behind
  TiltedHour isotropic;  // DB eq. 2.15.1, the package's sky
  TiltedHour hdkr;       // DB eq. 2.16.7
};

struct SkyModelDay {
  std::vector<SkyModelHour> hours;  // the split's rows 1..N in order
  TiltedHour isotropic, hdkr;       // their sums, MJ/m2
};

// The rows of h, the split of d's day with the day's global and diffuse radiation Hg and Hdf
// (MJ/m2) and ground reflectance Rho, on the plane whose products are in d.Trig (the
// PlaneTrig made before SplitIntoHours: its tilt and azimuth as the split takes them). Row k is
// the hour around the hour angle 15 (k - (N + 1) / 2) degrees, as in the split; its Io comes
// from the day's Gsc and Sd, its Rb from DB eq. 1.6.2 for the plane (the incidence the split
// uses). The isotropic sums are the split's own Total to single precision; HDKR differs by the
// circumsolar and horizon parts alone. No rows in polar night.
SkyModelDay SkyModelsOverTheSplit(const SolarDay& d, const GroundHours& h, float Hg, float Hdf,
                                  float Rho);

}  // namespace orb::model
