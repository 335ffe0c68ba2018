// The precise sun at a site: a day's declination, equation of time, noon, sunrise and sunset,
// and the sun's place at any clock hour, from Meeus's solar coordinates in double precision.
// ZOD compares the package's fitted formulas with these.
#pragma once

#include "model/julian_day.h"
#include "model/sun_coordinates.h"

namespace orb::model {

// A site as the package's parameters give it, degree: latitude north positive (-90..90),
// longitude and standard (time-zone) meridian WEST positive, east negative, as LatW, LlocW and
// LstW in model/working_copies.h.
struct PreciseSite {
  double latitude = 0;
  double longitude = 0;
  double standard_meridian = 0;
};

// What happens to the sun on a date at a site.
enum class DaylightKind { kRiseAndSet, kPolarDay, kPolarNight };

// The sun's centre at sunrise and sunset: the upper limb on the horizon, 16' of semidiameter
// below it and the standard horizontal refraction of 34' lifting it, -0.833 degree of geometric
// altitude (Meeus ch. 15 gives h0 = -0 deg 50', -0.8333).
inline constexpr double kSunriseAltitude = -0.833;

// A day of the precise sun at a site, for the calendar date year-month-day of the site's clock.
struct PreciseDay {
  double Sd = 0;      // declination at apparent noon, degree
  double EofT = 0;    // equation of time at apparent noon, minute
  double Offset = 0;  // solar minus standard clock time at noon, minute: 4 (Lst - Lloc) + EofT
  double Noon = 0;    // apparent solar noon, standard clock hour
  double Rise = 0;    // sunrise, standard clock hour
  double Set = 0;     // sunset, standard clock hour
  double DayLen = 0;  // Set - Rise, hour: 24 on a polar day, 0 on a polar night
  DaylightKind kind = DaylightKind::kRiseAndSet;
  double NoonAltitude = 0;        // degree, geometric (no refraction), at apparent noon
  double NoonAzimuth = 0;         // degree from south, west positive: 0 south, 180 north
  double Distance = 0;            // sun-earth distance at noon, astronomical unit
  double EccentricityFactor = 0;  // (1 / Distance)^2, the factor on the solar constant
  double NoonJd = 0;  // the Julian Day (UT) at which Sd, EofT and Distance were taken: noon
};

// The day year-month-day at site, times in clock hours of the site's standard meridian without
// daylight saving (the caller adds it), e.g. 11.98 for 11:58:48:
//  - Noon = 12 - Offset / 60 with Offset = 4 (standard_meridian - longitude) + EofT (Duffie and
//    Beckman eq. 1.5.2), and Sd, EofT, Distance the coordinates of PreciseSunAt at that noon;
//    noon depends on EofT, so it is iterated from 12 - 4 (Lst - Lloc) / 60 until it moves less
//    than 1e-7 hour (two or three rounds).
//  - NoonAltitude = asin(sin phi sin delta + cos phi cos delta), the geometric altitude at hour
//    angle 0 (Meeus eq. 13.6), NoonAzimuth by Meeus eq. 13.5 there (0 when the sun culminates
//    south of the zenith, 180 north of it, 0 in the zenith).
//  - kind: a polar night when NoonAltitude is below kSunriseAltitude (the upper limb never
//    shows), a polar day when the altitude at the lower culmination, hour angle 180 degrees
//    with the noon declination, is at or above it; otherwise the sun rises and sets. Rise = Set
//    = Noon on a polar night and Rise = Noon - 12, Set = Noon + 12 on a polar day, as the
//    package's sunset hour angle of 0 or 180 degrees gives.
//  - Rise and Set: the centre at kSunriseAltitude, hour angle omega0 from
//    cos omega0 = (sin h0 - sin phi sin delta) / (cos phi cos delta) (Meeus eq. 15.1), each event
//    at Noon -/+ omega0 / 15 with its own noon, that is with delta and E at the event itself:
//    iterated from the noon coordinates until the time moves less than 1e-6 hour. The hour angle
//    comes from the equation of time (apparent solar time = clock + Offset / 60), which is the
//    sidereal-time hour angle of Meeus ch. 12 and 13 to 0.2 s. Near the polar circles the
//    event's own delta can leave no event at all (cos omega0 beyond +-1): it is then held at
//    +-1 (the event at the lower or upper culmination), and should 12 rounds not settle, the
//    event falls back to the noon coordinates' omega0, so that every day gives a time.
//  - EccentricityFactor = 1 / Distance^2.
PreciseDay PreciseSunDay(int year, int month, int day, const PreciseSite& site);

// The sun's geometric altitude and azimuth, degree (azimuth from south, west positive).
struct SunPlace {
  double altitude = 0;
  double azimuth = 0;
};

// The sun at standard clock hour standard_hour (no daylight saving) of year-month-day at site:
// the coordinates of PreciseSunAt at that instant, the hour angle H = 15 (solar time - 12) with
// solar time = standard_hour + (4 (Lst - Lloc) + E) / 60, altitude
// asin(sin phi sin delta + cos phi cos delta cos H) (Meeus eq. 13.6) and azimuth
// atan2(sin H, cos H sin phi - tan delta cos phi) (eq. 13.5), in -180..180.
SunPlace PreciseSunPlace(int year, int month, int day, double standard_hour,
                         const PreciseSite& site);

}  // namespace orb::model
