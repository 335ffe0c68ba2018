// Extraterrestrial (E.T.) radiation on the horizontal, vertical and tilted planes, per day and
// per hour of the hour table: the integrals over the hour angle of Duffie and Beckman, Solar
// Engineering of Thermal Processes, 4th ed. (2013), eq. 1.10.3 (day) and 1.10.4 (hour), with
// the tilted plane's sun that of a horizontal plane at latitude phi - beta (Liu and Jordan's
// equator-facing surface, with Klein's 1977 rule for the plane's own sunset). The tilted and
// vertical planes are taken as facing the equator: south on it and north of it, north south of
// it, where each plane is integrated as the south-facing one at the latitude mirrored in the
// equator on a day of the opposite declination. Their azimuth does not enter the integrals.
#pragma once

#include <cstdint>

#include "model/solar_day.h"

namespace orb::model {

// The plane of an integral, numbered as the reports number their pages.
enum class Plane : int16_t { Horizontal = 1, Vertical = 2, Tilted = 3 };

// PAR (photosynthetically active radiation, 400-700 nm) in mole of photons per unit of energy.
// 1.7549 = 0.3815 x 4.6: the 400-700 nm share of the E.T. spectrum (the spectral table's 700 nm
// entry minus its 400 nm entry) times 4.6 mole per MJ of PAR, the daylight figure usually
// credited to McCree (1972). 2.0699 for ground-level radiation is 0.45 x 4.6 to four digits
// (0.45 being an often quoted PAR share of global radiation); we know no source for the exact
// constant.
inline constexpr float ParPerMJ = 1.7549f;        // E.T. radiation, mole per MJ
inline constexpr float ParPerJ = 1.7549E-06f;     // E.T. radiation, mole per J
inline constexpr float ParPerMJGround = 2.0699f;  // ground-level radiation, mole per MJ

// Daily integration factor Gsc * 86400 / pi / 10^6, MJ/m2 per radian of hour angle over a day:
// the 24 x 3600 Gsc / pi of Duffie and Beckman eq. 1.10.3, in MJ. Gsc in W/m2.
float DayK(float Gsc);

// Hourly integration factor Gsc * 43200 / pi, J/m2 per radian of hour angle: the
// 12 x 3600 Gsc / pi of Duffie and Beckman eq. 1.10.4. Gsc in W/m2.
float HourK(float Gsc);

// The slope of a plane from the horizontal, degree: 0 horizontal, 90 vertical, Tilt tilted.
float SlopeOf(Plane plane, float Tilt);

// Daily E.T. radiation on a plane, MJ/m2, from d.SunsetHAr (omega_s) and the products in
// d.Trig, which PlaneTrig must have made for that plane (TiltW 0, 90 or Tilt), mirrored in the
// equator at a southern latitude:
//   horizontal (sin omega_s CC + omega_s SS) DayK (Duffie and Beckman eq. 1.10.3),
//   vertical   (sin omega_s CS - omega_s SC) DayK,
//   tilted     (sin omega_s TiltA - omega_s TiltB) DayK.
// When the plane's own sunset hour angle omega_s' = arccos(-tan(phi - beta) tan(delta)) comes
// before the sun's, the plane is integrated up to it instead,
// (sin omega_s' TiltC + omega_s' TiltD) DayK (Klein 1977). Never negative.
float Hday(const SolarDay& d, Plane plane, float DayK);

// Daily E.T. radiation on a plane, MJ/m2, from the day number n and the latitude LatW (degree)
// alone, for the graphs that run over the year and over latitudes: Gsc and Sd of day n as
// SunDay has them, omega_s = arccos(-tan(LatW) tan(Sd)), and Hday's integral with the plane's
// own sunset, for the plane of slope 0 (horizontal), 90 (vertical) or Tilt (tilted). Never
// negative, as Hday: the integral of a plane tilted past the vertical, whose own sunset the rule
// does not find (cos(phi - beta) < 0), would come out below 0 and run its curve out of the
// graphs' box, through their month letters.
float DailyTotal(int16_t n, float LatW, Plane plane, float Tilt);

// E.T. radiation on a plane between hour rows r - 1 and r, J/m2, with the products in d.Trig
// (mirrored in the equator at a southern latitude, as for Hday):
// (ds CC + dw SS) HourK on the horizontal plane (Duffie and Beckman eq. 1.10.4), CS and -SC on
// the vertical, TiltA and -TiltB on the tilted, with ds = sin omega2 - sin omega1 and
// dw = omega2 - omega1 (radian). Hour angles beyond sunrise or sunset are cut back to the sunset
// hour angle, and the cut values are written back into d.HA. Never negative; 0 when the cut
// interval is empty (both rows outside the day, as on a polar-night day) and for r outside
// 1..kLastHourRow.
float Ehour(SolarDay& d, Plane plane, int16_t r, float HourK);

}  // namespace orb::model
