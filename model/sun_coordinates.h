// The sun's apparent place among the stars at an instant: the low-precision solar theory of
// Meeus, in double precision, for the precise sun that the package's fitted formulas are
// compared with.
#pragma once

namespace orb::model {

// The sun's apparent geocentric coordinates at an instant, and the equation of time there.
struct SunCoordinates {
  double apparent_longitude = 0;  // degree, 0..360, lambda
  double obliquity = 0;           // degree, apparent (true) obliquity of the ecliptic, epsilon
  double right_ascension = 0;     // degree, 0..360, alpha
  double declination = 0;         // degree, delta
  double distance = 0;            // astronomical unit, sun-earth distance R
  double equation_of_time = 0;    // minute, apparent minus mean solar time, E
  // The steps they are made of, for a page of working: degrees, the first two reduced to
  // 0..360 (Meeus eq. 25.2 and 25.3).
  double mean_longitude = 0;         // L0
  double mean_anomaly = 0;           // M
  double equation_of_centre = 0;     // C
  double node = 0;                   // Omega, the moon's ascending node, not reduced
  double nutation_in_longitude = 0;  // Delta psi = -0.00478 sin Omega
  double mean_obliquity = 0;         // epsilon0
};

// The sun at Julian Day jd, by the low-precision theory of Meeus, Astronomical Algorithms, 2nd
// edition (1998), chapter 25, good to 0.01 degree in longitude. With T = (jd - 2451545) / 36525
// Julian centuries from J2000.0, angles in degrees:
//  - geometric mean longitude L0 = 280.46646 + 36000.76983 T + 0.0003032 T^2 (eq. 25.2);
//  - mean anomaly M = 357.52911 + 35999.05029 T - 0.0001537 T^2 (eq. 25.3);
//  - eccentricity of the earth's orbit e = 0.016708634 - 0.000042037 T - 0.0000001267 T^2
//    (eq. 25.4);
//  - equation of the centre C = (1.914602 - 0.004817 T - 0.000014 T^2) sin M
//    + (0.019993 - 0.000101 T) sin 2M + 0.000289 sin 3M; true longitude L0 + C, true anomaly
//    v = M + C;
//  - distance R = 1.000001018 (1 - e^2) / (1 + e cos v), astronomical unit (eq. 25.5);
//  - longitude of the moon's ascending node Omega = 125.04 - 1934.136 T;
//  - apparent longitude lambda = L0 + C - 0.00569 - 0.00478 sin Omega: aberration (-20.5") and
//    the main term of the nutation in longitude, Delta psi = -17.20" sin Omega = -0.00478 sin
//    Omega;
//  - mean obliquity epsilon0 = 23 deg 26' 21.448" - 46.8150" T - 0.00059" T^2 + 0.001813" T^3
//    (eq. 22.2), apparent epsilon = epsilon0 + 0.00256 cos Omega;
//  - right ascension tan alpha = cos epsilon sin lambda / cos lambda (eq. 25.6, the quadrant
//    from atan2), declination sin delta = sin epsilon sin lambda (eq. 25.7);
//  - equation of time E = L0 - 0.0057183 - alpha + Delta psi cos epsilon (eq. 28.1, with the
//    chapter-25 L0, which equals eq. 28.2's to 1e-5 degree over 1800-2200, and the same one-term
//    Delta psi as lambda, so that the nutation cancels as it should), reduced to -180..180
//    degrees and given in minutes (4 per degree).
// jd is taken as Terrestrial Time and equal to Universal Time: the delta-T neglected (TT - UT:
// 29 s in 1950, 64 s in 2000, 69 s in 2020, perhaps 90 s by 2050) is the sun's motion in that
// time: at most 0.0011 degree in longitude, 0.0005 degree in declination and 0.04 s in the
// equation of time.
// The polynomials in T are fitted to some centuries either side of 2000 (the ephemeris check
// covers 1950-2050); far from it the values stay finite but lose their meaning (the year 100000
// gives a June declination of 36.9 degrees), so a caller offering years keeps them near ours.
SunCoordinates PreciseSunAt(double jd);

}  // namespace orb::model
