#include "model/precise_sun.h"

#include <algorithm>
#include <cmath>

#include "model/precise_angles.h"

namespace orb::model {

namespace {

// The instant of a standard clock hour of a date at a site: Universal Time is the clock hour
// plus the standard meridian's hours west of Greenwich.
double JulianDayAt(int year, int month, int day, double standard_hour, const PreciseSite& site) {
  return JulianDay(year, month, day, standard_hour + site.standard_meridian / 15);
}

// Solar minus standard clock time, minute, for the equation of time E (Duffie and Beckman eq.
// 1.5.2).
double OffsetOf(double E, const PreciseSite& site) {
  return 4 * (site.standard_meridian - site.longitude) + E;
}

// Geometric altitude, degree, at hour angle H (Meeus eq. 13.6).
double Altitude(double latitude, double declination, double H) {
  const double s =
      SinDeg(latitude) * SinDeg(declination) + CosDeg(latitude) * CosDeg(declination) * CosDeg(H);
  return Degrees(std::asin(std::clamp(s, -1.0, 1.0)));
}

// Azimuth from south, west positive, degree, at hour angle H (Meeus eq. 13.5).
double Azimuth(double latitude, double declination, double H) {
  return Degrees(std::atan2(
      SinDeg(H), CosDeg(H) * SinDeg(latitude) - std::tan(Radians(declination)) * CosDeg(latitude)));
}

// The hour angle, degree, of the centre at kSunriseAltitude (Meeus eq. 15.1), held at 0 or 180
// where the declination gives none.
double EventHourAngle(double latitude, double declination) {
  const double c = (SinDeg(kSunriseAltitude) - SinDeg(latitude) * SinDeg(declination)) /
                   (CosDeg(latitude) * CosDeg(declination));
  return Degrees(std::acos(std::clamp(c, -1.0, 1.0)));
}

// Sunrise (side -1) or sunset (side +1), standard clock hour, with the sun's coordinates at
// the event itself, starting from the noon coordinates.
double RiseOrSet(int year, int month, int day, const PreciseSite& site, const PreciseDay& d,
                 double side) {
  const double from_noon = side * EventHourAngle(site.latitude, d.Sd) / 15;
  double t = d.Noon + from_noon;
  for (int round = 0; round < 12; ++round) {
    const SunCoordinates c = PreciseSunAt(JulianDayAt(year, month, day, t, site));
    const double noon = 12 - OffsetOf(c.equation_of_time, site) / 60;
    const double next = noon + side * EventHourAngle(site.latitude, c.declination) / 15;
    if (std::abs(next - t) < 1e-6) return next;
    t = next;
  }
  return d.Noon + from_noon;
}

}  // namespace

PreciseDay PreciseSunDay(int year, int month, int day, const PreciseSite& site) {
  PreciseDay d;
  double noon = 12 - OffsetOf(0, site) / 60;
  SunCoordinates c;
  for (int round = 0; round < 8; ++round) {
    d.NoonJd = JulianDayAt(year, month, day, noon, site);
    c = PreciseSunAt(d.NoonJd);
    const double next = 12 - OffsetOf(c.equation_of_time, site) / 60;
    const bool settled = std::abs(next - noon) < 1e-7;
    noon = next;
    if (settled) break;
  }
  d.Sd = c.declination;
  d.EofT = c.equation_of_time;
  d.Offset = OffsetOf(d.EofT, site);
  d.Noon = 12 - d.Offset / 60;
  d.Distance = c.distance;
  d.EccentricityFactor = 1 / (c.distance * c.distance);
  d.NoonAltitude = Altitude(site.latitude, d.Sd, 0);
  d.NoonAzimuth = Azimuth(site.latitude, d.Sd, 0);

  const double lower_culmination = Altitude(site.latitude, d.Sd, 180);
  if (d.NoonAltitude < kSunriseAltitude) {
    d.kind = DaylightKind::kPolarNight;
    d.Rise = d.Set = d.Noon;
  } else if (lower_culmination >= kSunriseAltitude) {
    d.kind = DaylightKind::kPolarDay;
    d.Rise = d.Noon - 12;
    d.Set = d.Noon + 12;
  } else {
    d.kind = DaylightKind::kRiseAndSet;
    d.Rise = RiseOrSet(year, month, day, site, d, -1);
    d.Set = RiseOrSet(year, month, day, site, d, +1);
  }
  d.DayLen = d.Set - d.Rise;
  return d;
}

SunPlace PreciseSunPlace(int year, int month, int day, double standard_hour,
                         const PreciseSite& site) {
  const SunCoordinates c = PreciseSunAt(JulianDayAt(year, month, day, standard_hour, site));
  const double solar_time = standard_hour + OffsetOf(c.equation_of_time, site) / 60;
  const double H = 15 * (solar_time - 12);
  return {Altitude(site.latitude, c.declination, H), Azimuth(site.latitude, c.declination, H)};
}

}  // namespace orb::model
