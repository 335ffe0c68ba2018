// The day's quantities: declination, equation of time, solar noon, sunrise, sunset and day
// length, and the rows the hour table will have.
#pragma once

#include "model/solar_day.h"
#include "model/working_copies.h"

namespace orb::model {

// Computes the day quantities of d.xn at the site of w (LatW, LlocW, LstW and the
// daylight-saving copies). With n = xn, angles in degrees and DB for Duffie and Beckman, Solar
// Engineering of Thermal Processes, 4th edition (2013):
//  - Gsc, W/m2, extraterrestrial radiation normal to the rays: 1353 (1 + 0.033 cos(360 n / 365))
//    written 1353 + 44.649 cos(360 n / 365) (DB eq. 1.4.1a). 1353 W/m2 is the solar constant
//    of Thekaekara and Drummond (1971), the NASA and ASTM standard of the 1970s; DB now uses
//    1367 W/m2.
//  - Sd, degree, declination: 23.45 sin(360 (284 + n) / 365) (Cooper 1969; DB eq. 1.6.1a).
//  - EofT, minute, equation of time: 9.87 sin 2B - 7.53 cos B - 1.5 sin B with
//    B = 360 (n - 81) / 364, the three-term fit given by Kalogirou, Solar Energy Engineering
//    (2009), eq. 2.1 and 2.2; we have not traced it to its first source.
//  - Offset, minute, solar minus standard time: 4 (LstW - LlocW) + EofT (DB eq. 1.5.2).
//  - Noon, clock hour: fnclock(DstHr, Offset, 12); NoonH, NoonM its hour and minute (floor).
//  - SunsetHAr, SunsetHA, radian and degree, sunset hour angle omega_s:
//    arccos(-tan(LatW) tan(Sd)) (DB eq. 1.6.10).
//  - DayLen, hour, day length 2 omega_s / 15 (DB eq. 1.6.11); DayLenH, DayLenM (floor).
//  - RiseH, RiseM and SetH, SetM, clock hour and minute: Noon - omega_s / 15 and
//    Noon + omega_s / 15 (floor).
//  - HrCount, FirstRow, LastRow through HourRows.
// Polar night and polar day need no special case: ArcCos gives a sunset hour angle of 0 or 180
// degrees.
void SunDay(const WorkingCopies& w, SolarDay& d);

// SunDay's Gsc for day number n alone, W/m2: 1353 + 44.649 cos(360 n / 365) (DB eq. 1.4.1a),
// for the graphs that run over the whole year.
float NormalIrradiance(int16_t n);

// SunDay's Sd for day number n alone, degree: 23.45 sin(360 (284 + n) / 365) (Cooper 1969; DB
// eq. 1.6.1a).
float Declination(int16_t n);

// SunDay's EofT for day number n alone, minute: 9.87 sin 2B - 7.53 cos B - 1.5 sin B with
// B = 360 (n - 81) / 364 (Kalogirou 2009, eq. 2.1 and 2.2).
float EquationOfTime(int16_t n);

// The hour-table rows from RiseH, RiseM, SetH and SetM: HrCount = SetH - RiseH, rows 0 (sunrise)
// to HrCount + 1 (sunset). A sunrise with 0 minutes starts the table at row 1, the next whole
// hour; a sunset with 0 minutes ends it at row HrCount, that hour. HrCount is kept within 0..25
// so that the rows stay inside the table, whatever the site values.
void HourRows(SolarDay& d);

}  // namespace orb::model
