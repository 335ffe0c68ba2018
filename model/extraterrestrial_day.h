// The package's extraterrestrial (E.T.) integrals of model/radiation.h in double precision, for
// any declination, normal irradiance and slope: the lab puts Spencer's or the precise sun's
// declination and eccentricity into the package's own integration, so that what the sun
// formulas change stands apart from what the integration does. DB is Duffie and Beckman, Solar
// Engineering of Thermal Processes, 4th ed. (2013).
//
// The planes face the equator, as the package's do: south at the equator and north of it,
// north south of it, where a plane is integrated as the south-facing one at the latitude
// mirrored in the equator on a day of the opposite declination. Angles are in degrees and
// converted with the library's pi; the arc cosine is the library's with its argument held to
// -1..1, which gives polar night (sunset hour angle 0) and polar day (180 degrees) as the
// package's ArcCos does. With the package's declination and Gsc the results are the package's
// Hday and DailyTotal to 2 parts in 100 000; only where the sun just clears the horizon, near
// the polar night, the package's pi of 3.14159 moves a plane's short day by up to 0.004 MJ/m2.
#pragma once

#include <functional>

namespace orb::model {

// The sun of one day at one site.
struct DayAngles {
  double latitude = 0;     // phi, degree, north positive
  double declination = 0;  // delta, degree
};

// Sunset hour angle omega_s, degree: arccos(-tan phi tan delta) (DB eq. 1.6.10); 0 in polar
// night, 180 in polar day.
double SunsetHourAngle(const DayAngles& a);

// Sunset hour angle of an equator-facing plane of the given slope (degree), degree: the hour
// angle at which the sun passes behind it, omega_s' = arccos(-tan(phi - beta) tan delta)
// (Klein 1977; DB section 1.6's plane at latitude phi - beta), mirrored south of the equator.
// It may come after the sun's own sunset (then the sun sets first) and is 180 when the sun never
// passes behind the plane.
double PlaneSunsetHourAngle(const DayAngles& a, double slope);

// Daily E.T. radiation on a plane of the given slope (degree from the horizontal) facing the
// equator, MJ/m2, with normal_irradiance Gon the day's E.T. irradiance normal to the rays
// (W/m2, the solar constant times the eccentricity correction):
//   H0 = 24 x 3600 Gon / pi (cos(phi - beta) cos delta sin omega + omega sin(phi - beta) sin delta)
// (DB eq. 1.10.3 at latitude phi - beta, section 1.6's equator-facing plane), with omega the
// sun's sunset hour angle omega_s or, when it comes first, the plane's own
// omega_s' = arccos(-tan(phi - beta) tan delta) (Klein 1977). Slope 0 is the horizontal plane
// of eq. 1.10.3 itself. Never negative: a plane tilted so far that the rule finds no sunset of
// its own (cos(phi - beta) < 0) is held at 0, as the package's Hday is.
double ExtraterrestrialDay(const DayAngles& a, double normal_irradiance, double slope);

// E.T. radiation on the horizontal plane between hour angles omega1 and omega2 (degree, solar
// noon 0, negative before it), MJ/m2:
//   I0 = 12 x 3600 Gon / pi (cos phi cos delta (sin omega2 - sin omega1)
//        + (omega2 - omega1) sin phi sin delta)
// (DB eq. 1.10.4), the interval first cut to the day, -omega_s..omega_s; 0 when nothing of it
// lies in the day.
double ExtraterrestrialHour(const DayAngles& a, double normal_irradiance, double omega1,
                            double omega2);

// The sun of day number n for a monthly mean: declination (degree) and Gon (W/m2).
struct SunOfDay {
  double declination = 0;
  double normal_irradiance = 0;
};

// Monthly mean of the daily E.T. radiation on the plane of the given slope, MJ/m2: the average
// of ExtraterrestrialDay over the days of month 1-12 of the package's year of 365 days, each
// day's sun from sun_of_day(n). With Cooper's declination, Gon = 1367 (1 + 0.033 cos(360 n / 365))
// and slope 0 it gives DB's Table 1.10.1. 0 for a month outside 1-12.
double ExtraterrestrialMonthMean(double latitude, int month, double slope,
                                 const std::function<SunOfDay(int n)>& sun_of_day);

}  // namespace orb::model
