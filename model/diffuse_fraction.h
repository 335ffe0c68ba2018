// The day's diffuse fraction Hd / H, diffuse over global radiation on the horizontal plane,
// from the daily clearness index KT = H / H0, by the three published daily correlations the
// lab sets beside the package's own fit (DiffuseCoefficient in model/ground_level.h, which gives
// Hd / H0). Double precision, dimensionless. DB is Duffie and Beckman, Solar Engineering of
// Thermal Processes, 4th ed. (2013). A KT below 0 is taken as 0; none of the correlations holds
// beyond about 0.8, where each keeps its last value.
#pragma once

namespace orb::model {

// Erbs, Klein and Duffie (1982), daily (DB eq. 2.11.1), in two seasons split at the sunset hour
// angle omega_s = 81.4 degrees:
//   omega_s <= 81.4: 1.0 - 0.2727 KT + 2.4495 KT^2 - 11.9514 KT^3 + 9.3879 KT^4 for KT < 0.715,
//                    0.143 from 0.715 on;
//   omega_s > 81.4:  1.0 + 0.2832 KT - 2.5557 KT^2 + 0.8448 KT^3 for KT < 0.722,
//                    0.175 from 0.722 on.
// The summer cubic passes 1 below KT 0.116 (1.008 at 0.055) and is held at 1 there.
double ErbsDiffuseFraction(double KT, double sunset_hour_angle_deg);

// Liu and Jordan (1960), daily: their curve of the daily diffuse over the daily global
// radiation, in the cubic fit of it that later papers quote (their paper gives the curve and a
// table, not an equation; we have not traced who fitted it first): 1.0045 + 0.04349 KT - 3.5227
// KT^2 + 2.6313 KT^3 for KT < 0.75, 0.166 from 0.75 on. The cubic passes 1 below KT 0.043 and is
// held at 1 there.
double LiuJordanDiffuseFraction(double KT);

// Collares-Pereira and Rabl (1979), their daily correlation: 0.99 for KT <= 0.17; 1.188 - 2.272 KT
// + 9.473 KT^2 - 21.865 KT^3 + 14.648 KT^4 for 0.17 < KT < 0.75; -0.54 KT + 0.632 for 0.75 <= KT <
// 0.80; 0.2 from 0.80 on. It has no season: their seasonal form (in omega_s) is the one for monthly
// means.
double CollaresPereiraRablDiffuseFraction(double KT);

}  // namespace orb::model
