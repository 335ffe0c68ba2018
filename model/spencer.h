// Spencer's Fourier series (1971) for the sun's declination, the equation of time and the
// eccentricity correction, in double precision: the lab's modern alternative to the package's
// one-term fits of SunDay. DB is Duffie and Beckman, Solar Engineering of Thermal Processes,
// 4th ed. (2013). Every series runs in the day angle B = (n - 1) 360 / 365 degrees (DB
// eq. 1.4.2), n the day number 1-365 of model/calendar.h; another n is taken as it comes (the
// series are periodic in B).
#pragma once

namespace orb::model {

// Spencer's day angle B = (n - 1) 360 / 365, degree (DB eq. 1.4.2), for a page of working.
double SpencerDayAngle(int n);

// Declination delta, degree: (180 / pi) (0.006918 - 0.399912 cos B + 0.070257 sin B
// - 0.006758 cos 2B + 0.000907 sin 2B - 0.002697 cos 3B + 0.00148 sin 3B) (Spencer 1971; DB
// eq. 1.6.1b), whose error DB gives as below 0.035 degree.
double SpencerDeclination(int n);

// Equation of time E, minute, apparent minus mean solar time: 229.2 (0.000075
// + 0.001868 cos B - 0.032077 sin B - 0.014615 cos 2B - 0.04089 sin 2B) (Spencer 1971; DB
// eq. 1.5.3). The factor 229.2 is 1440 / (2 pi), minutes per radian of the earth's turn.
double SpencerEquationOfTime(int n);

// Eccentricity correction (r0 / r)^2, dimensionless, the square of the mean over the actual
// sun-earth distance: 1.000110 + 0.034221 cos B + 0.001280 sin B + 0.000719 cos 2B
// + 0.000077 sin 2B (Spencer 1971; DB eq. 1.4.1b). Times a solar constant it gives Gon, the
// E.T. irradiance normal to the rays on day n.
double SpencerEccentricity(int n);

}  // namespace orb::model
