// The solar constants the lab compares, and the eccentricity correction of the package's Gsc,
// so that the package's day can be made again with another constant. DB is Duffie and Beckman,
// Solar Engineering of Thermal Processes, 4th ed. (2013).
#pragma once

namespace orb::model {

// W/m2, E.T. irradiance normal to the rays at the mean sun-earth distance.
// Thekaekara and Drummond (1971), the NASA and ASTM standard of the 1970s: the package's Gsc.
inline constexpr double kSolarConstantPackage = 1353;
// World Radiation Centre (1981), the value DB uses.
inline constexpr double kSolarConstantWrc = 1367;
// Kopp and Lean (2011), from the total irradiance measured by SORCE/TIM.
inline constexpr double kSolarConstantKoppLean = 1361;

// Eccentricity correction (r0 / r)^2 of the package's Gsc, dimensionless:
// 1 + 0.033 cos(360 n / 365) (DB eq. 1.4.1a), n the day number. The package's Gsc is this times
// 1353 W/m2, written 1353 + 44.649 cos(360 n / 365) in single precision.
double PackageEccentricity(int n);

}  // namespace orb::model
