// Ground-level radiation of one day on one plane, hour by hour: the day's global and diffuse
// radiation split into hours around solar noon, and each hour's direct, diffuse and reflected
// parts on the plane. The method is that of Duffie and Beckman, Solar Engineering of Thermal
// Processes (4th ed., 2013), chapter 2: a daily diffuse share from the clearness index, hourly
// shares rt and rd of the day's global and diffuse radiation, and the isotropic sky on the plane.
// The package's own fits stand in for the published correlations; docs/glossary.md compares
// them.
#pragma once

#include <array>

#include "model/solar_day.h"

namespace orb::model {

// Diffuse transmission coefficient Hd / H0, the day's diffuse radiation at the ground over the
// E.T. radiation on the horizontal plane (Liu and Jordan's 1960 term), for the daily clearness
// index Kt = H / H0: Kt * 0.31 + 0.139 sin(4.62 Kt), sine of radians; dimensionless. We know no
// published correlation with these constants: as a diffuse fraction Hd / H it gives 0.52 at
// Kt 0.5 and 0.25 at Kt 0.75, against 0.60 and 0.22 by Collares-Pereira and Rabl (1979) and
// 0.57-0.61 and 0.14-0.18 by Erbs, Klein and Duffie (1982).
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
  // Per row: the beam's Rb as the split used it, so that another sky model can be put on the
  // same hours: 0 with the sun behind the plane, and in a morning hour whose diffuse share is cut
  // to its global one (its afternoon mirror keeps its Rb, and has no beam to apply it to).
  std::array<float, kMaxGroundHours + 1> Rb{};
};

// Splits the day's global radiation Hg and diffuse radiation Hdf (MJ/m2, horizontal) into
// hours and projects them on the plane whose products are in d.Trig (the last PlaneTrig
// call), with ground reflectance Rho (0-1). The rows are the day length rounded to whole hours,
// centred on solar noon. Per row, M hours from noon to the middle of the hour:
//  - Rt and Rd, the hour's shares of the day's global and diffuse radiation, are cubic
//    polynomials in M and the sunset hour angle d.SunsetHA (degree). They stand for the rt of
//    Collares-Pereira and Rabl (1979) and the rd of Liu and Jordan (1960) and follow them to
//    about 0.015 for sunset hour angles of 90-120 degrees; the coefficients' origin is unknown.
//  - Direct = (Rt Hg - Rd Hdf) Rb with Rb = cos(incidence) / cos(zenith) at the middle of the
//    hour, Diffuse = (1 + cos beta) / 2 Rd Hdf, Reflect = (1 - cos beta) / 2 Rho Rt Hg: the
//    isotropic sky of Liu and Jordan (1963). An hour whose global part is below its diffuse part
//    gets no direct part, and its diffuse part becomes the global one.
//  - ParRow = Total * ParPerMJGround, mole/m2.
GroundHours SplitIntoHours(const SolarDay& d, float Hg, float Hdf, float Rho);

}  // namespace orb::model
