// The sun hour by hour: one row per clock hour between sunrise and sunset.
#pragma once

#include "model/solar_day.h"
#include "model/working_copies.h"

namespace orb::model {

// Fills rows d.FirstRow..d.LastRow of the hour table for the day of SunDay (which must run
// first); DB is Duffie and Beckman, Solar Engineering of Thermal Processes, 4th ed. (2013):
//  - LocalTime, hhmm: the sunrise, each whole clock hour between, the sunset.
//  - SolH, SolM, hour and minute: solar time fnsolar(clock hour, DstHr, Offset).
//  - HA, degree: hour angle 15 (solar hour - 12), negative in the morning (DB section 1.6).
//  - Zenith, degree: arccos(cos phi cos delta cos omega + sin phi sin delta) (DB eq. 1.6.5),
//    shown as at most 90.
//  - SunAz, degree from south, west positive: sign(omega) arccos((cos omega cos delta sin phi
//    - cos phi sin delta) / sin theta_z), which is DB eq. 1.6.6 with cos phi divided out.
//  - IncTilt, degree: angle of incidence on the plane (Tilt, SurfAz) by the general formula in
//    phi, delta, beta, gamma and omega (DB eq. 1.6.2), shown as at most 90.
//  - IncVert, degree: the same formula with beta = 90 (azimuth SurfAz), not limited: above 90
//    the sun is behind the plane.
//  - Nm, the morning rows; Zn, degree, the zenith angle at solar noon (omega = 0); An, degree,
//    the azimuth at solar noon (0 due south, 180 due north).
// The planes are taken through w.TiltW and w.AzW in the order tilted, horizontal, vertical, so
// afterwards w.TiltW is 90, w.AzW is SurfAz and d.Trig holds the vertical plane.
void HourTable(WorkingCopies& w, SolarDay& d, float Tilt, float SurfAz);

}  // namespace orb::model
