// A clear day at a site, hour by hour: Hottel's beam transmittance and Liu and Jordan's diffuse
// transmittance (model/hottel.h) applied through the day, on the horizontal and on a tilted
// plane facing the equator with the isotropic sky, and the clearness index such a day has. DB is
// Duffie and Beckman, Solar Engineering of Thermal Processes, 4th ed. (2013), section 2.8.
//
// The rows are the whole solar hours of the day (11 to 12 is the hour before solar noon), the
// first and last cut at sunrise and sunset. Each row is integrated over its hour angles in steps
// of at most a quarter degree (one minute), not taken from its midpoint as a table by hand
// would be: tau_b changes fast near the horizon, where the midpoint of a short sunrise or sunset
// hour misstates it (hour midpoints put 0.1 per cent more on the day at 40.5 N in June, 0.4 in
// December), and with the fine step the day's sum is the day's integral, so that its clearness
// index is one of the day and not of a table of midpoints. Double precision.
#pragma once

#include <vector>

#include "model/hdkr.h"
#include "model/hottel.h"

namespace orb::model {

struct ClearDayInput {
  double latitude = 0;           // phi, degree, north positive
  double declination = 0;        // delta, degree
  double normal_irradiance = 0;  // Gon, W/m2: the day's E.T. irradiance normal to the rays
  double slope = 0;              // beta, degree; the plane faces the equator, as the package's
  double altitude_km = 0;        // Hottel's A, km above sea level
  ClimateType climate = ClimateType::kMidlatitudeSummer;
  double rho = 0.2;  // ground reflectance, 0-1
};

// Energies of one interval, MJ/m2.
struct ClearSkyEnergy {
  double et_horizontal = 0;    // Io: E.T. radiation on the horizontal, integral of Gon cos theta_z
  double beam_normal = 0;      // integral of Gcnb = Gon tau_b (DB eq. 2.8.3), normal to the rays
  double beam_horizontal = 0;  // integral of Gcb = Gcnb cos theta_z (DB eq. 2.8.4)
  double diffuse_horizontal = 0;  // integral of Gcd = Gon cos theta_z tau_d (DB eq. 2.8.5)
  double global_horizontal = 0;   // beam_horizontal + diffuse_horizontal
  // On the tilted plane, the isotropic sky of DB eq. 2.15.1 moment by moment: beam Gcnb cos theta
  // (0 with the sun behind the plane), sky diffuse Gcd (1 + cos beta) / 2, ground reflected
  // (Gcb + Gcd) rho (1 - cos beta) / 2, and their total.
  TiltedHour tilted;
};

struct ClearHour {
  double solar_start = 0, solar_end = 0;  // solar time, hour (fractional at sunrise and sunset)
  double zenith_mid = 0;                  // theta_z at the middle of the interval, degree
  double tau_b_mid = 0, tau_d_mid = 0;    // transmittances there
  double beam_normal_mid = 0;             // Gcnb there, W/m2
  ClearSkyEnergy energy;
};

struct ClearDay {
  std::vector<ClearHour> hours;  // sunrise to sunset; none in polar night
  ClearSkyEnergy day;            // the sums of the rows
  // KT = H / H0 of the clear day, day.global_horizontal / day.et_horizontal; 0 in polar night.
  double clearness_index = 0;
};

// The clear day of the input, by the rows and the integration step said above.
ClearDay ClearDayHours(const ClearDayInput& in);

}  // namespace orb::model
