// The sun of a scene: where it stands at a clock time of a day, and the day's sunrise, noon and
// sunset, from the package's formulas or from the precise sun. Every picture of VESPER places
// the sun through these, so that a picture and the package's reports agree.
#pragma once

#include "model/precise_sun.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// A clock time or a length of time as the package's reports print it: the whole hours and the
// whole minutes past them, both cut, not rounded (SunDay's RiseH and RiseM). A clock's hour is
// the report's too: below 0 before midnight, past 23 after the next.
struct HourMinute {
  int hour = 0;
  int minute = 0;
  bool operator==(const HourMinute&) const = default;
};

// The day's sunrise, solar noon and sunset on the clock and its day length, as printed.
struct PrintedDayTimes {
  HourMinute rise, noon, set, length;
};

// A day of the sun at the site, clock hours with the daylight-saving hour of the day added.
struct SunDayTrack {
  double rise = 0.0;  // sunrise, clock hour: Noon - 12 on a polar day, Noon on a polar night
  double noon = 0.0;  // solar noon, clock hour
  double set = 0.0;   // sunset, clock hour
  model::DaylightKind kind = model::DaylightKind::kRiseAndSet;
  double declination = 0.0;       // degree, at noon for the precise sun
  double equation_of_time = 0.0;  // minute
  double offset = 0.0;            // solar minus standard clock time, minute
  float dst_hours = 0.0f;         // 0 or 1: the package's daylight-saving rule for the day
  // The package's: SunDay's RiseH:RiseM, NoonH:NoonM, SetH:SetM and DayLenH:DayLenM, the
  // digits report d prints; they are cut from its single precision, and the hours above, in
  // double, can fall on the other side of a minute. The precise sun's: rise, noon, set and
  // set - rise cut the same way.
  PrintedDayTimes printed;
};

// The day month-day (of year, for the precise sun) at site. The package's day is SunDay's:
// its Noon and its sunset hour angle (rise and set Noon -/+ SunsetHA / 15, unrounded). The
// precise sun's is PreciseSunDay's, its times moved to the clock by the same daylight-saving
// rule.
SunDayTrack TrackOfDay(const VesperSite& site, SunSource source, int year, int month, int day);

// The sun's place at clock hour clock_hour (daylight saving included as in SunDayTrack) of the
// day: geometric altitude, degree, negative below the horizon, and azimuth, degree from south,
// west positive, -180..180.
//  - The package's: its hour angle 15 (solar hour - 12) with the solar hour fnsolar(clock,
//    DstHr, Offset), brought within -180..180 degree by whole turns (but for a polar day's
//    sunrise and sunset rows, which the report has up to a quarter degree past), the zenith
//    angle and azimuth by the formulas of the hour table (DB eq. 1.6.5 and 1.6.6), in single
//    precision, so that at a whole hour they are the report's row; the zenith is not cut at 90
//    degrees here.
//  - The precise sun's: PreciseSunPlace at standard hour clock_hour - DstHr.
model::SunPlace SunAt(const VesperSite& site, SunSource source, int year, int month, int day,
                      double clock_hour);

// The solar hour at clock hour clock_hour of the day: clock - DstHr + Offset / 60, the
// package's Offset or the precise sun's at noon.
double SolarHourAt(const SunDayTrack& day, double clock_hour);

// The angle of incidence of the sun on the surface (site.tilt, site.surface_azimuth) at clock
// hour clock_hour of the day, degree, by the general formula in latitude, declination, tilt,
// surface azimuth and hour angle (Duffie and Beckman eq. 1.6.2). Not cut at 90: above 90 the
// sun is behind the plane.
//  - The package's: its declination and the hour angle of SunAt, in single precision, so that
//    at a whole hour (cut at 90) it is the hour table's IncTilt row.
//  - The precise sun's: the declination and hour angle of PreciseSunPlace at that instant, in
//    double.
double IncidenceAt(const VesperSite& site, SunSource source, int year, int month, int day,
                   double clock_hour);

}  // namespace orb::vesper
