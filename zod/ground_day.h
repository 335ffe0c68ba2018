// The ground-level day of ZOD's Ground item: for a day's clearness index (or a measured daily
// total, as the calculator's report a asks), the day's diffuse fraction by the package's fit
// and by three published correlations, and the day on the tilted plane of orb.dft hour by hour
// from the package's hourly split, with the isotropic sky (the package's own numbers, exactly
// those of report a's tilted page) and with the HDKR sky on the same hours.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/ground_level.h"
#include "params/param_set.h"

namespace orb::zod {

// What the user gives: the clearness index, or a measured daily total at ground level in its
// place; and the ground reflectance.
struct GroundRequest {
  float Kt = 0.5f;                  // 0-1
  std::optional<float> measuredMJ;  // MJ/m2 on the horizontal; Kt = measured / H0
  float Rho = 0.2f;                 // 0-1
};

// The diffuse fraction Hd / H of the day by one correlation, and the diffuse total it gives.
struct DiffuseRow {
  const char* id;      // the row's working: "ground-diffuse-erbs"
  const char* name;    // as the table writes it
  const char* source;  // the literature
  double fraction = 0;
  double HdMJ = 0;  // fraction H, MJ/m2 (the package's row: its own Hdf)
};

// One part-by-part hour on the tilted plane, MJ/m2.
struct SkyParts {
  double beam = 0, sky = 0, ground = 0, total = 0;
};

// One row of the package's split with what the HDKR sky takes from it.
struct GroundHour {
  int from_hour = 0, minute = 0;  // solar time from_hour:minute to from_hour + 1:minute
  double I = 0;                   // the hour's global radiation on the horizontal, Rt Hg, MJ/m2
  double Id = 0;         // its diffuse radiation, Rd Hdf (cut to I where the split cuts it), MJ/m2
  double Io = 0;         // its E.T. radiation on the horizontal, the package's Ehour, MJ/m2
  double Rb = 0;         // the split's Rb at the middle of the hour
  double Ai = 0, f = 0;  // HDKR's anisotropy index Ib / Io and horizon factor sqrt(Ib / I)
  SkyParts isotropic;    // the package's Direct, Diffuse, Reflect and Total
  SkyParts hdkr;         // the same beam and ground; the sky with its circumsolar and horizon parts
};

struct GroundDay {
  int16_t month = 0, day = 0;
  int16_t n = 0;  // the day number of the date
  float Lat = 0, Lon = 0, Tilt = 0, SurfAz = 0;
  float SunsetHA = 0;     // degree
  float H0 = 0;           // the day's E.T. total on the horizontal, MJ/m2
  float Htilt = 0;        // and on the tilted plane
  bool measured = false;  // Kt comes from a measured total
  float measuredMJ = 0;   // that total
  float Kt = 0;           // as the calculator takes it: a Kt of 0 becomes 0.0001
  float Rho = 0;
  float Cd = 0;                         // the package's Hd / H0
  float Hg = 0, Hdf = 0;                // the day's global and diffuse totals of the split, MJ/m2
  std::array<DiffuseRow, 4> diffuse{};  // the package's fit first
  model::GroundHours split;             // the package's split on the tilted plane
  std::vector<GroundHour> hours;        // its rows 1..N
  SkyParts isotropic_day, hdkr_day;     // the sums, the isotropic ones in the report's order
};

// The day of params (its date, site and tilted plane) for the request; or, when the request
// cannot be taken, the one line that says why: orbexe's "no such day" for a date the
// calendar rejects, and for a measured total above the E.T. total the message orbexe's report a
// refuses it with.
std::variant<GroundDay, std::string> ComputeGroundDay(const params::ParamSet& params,
                                                      const GroundRequest& request);

}  // namespace orb::zod
