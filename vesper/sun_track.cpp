#include "vesper/sun_track.h"

#include <algorithm>
#include <cmath>

#include "model/arc_cos.h"
#include "model/calendar.h"
#include "model/conversions.h"
#include "model/julian_day.h"
#include "model/plane_trig.h"
#include "model/precise_angles.h"
#include "model/solar_day.h"
#include "model/sun_day.h"

namespace orb::vesper {

namespace {

// Degree of hour angle: a polar day's sunrise and sunset rows, their clock cut to the minute,
// lie up to a quarter degree past -180 and 180.
constexpr float kTurnSlack = 0.5f;

// Whole hours and whole minutes past them, both cut, as SunDay splits its times.
HourMinute CutToMinute(double hours) {
  const double hour = std::floor(hours);
  const double minute = std::floor((hours - hour) * 60.0);
  return {static_cast<int>(hour), std::min(59, static_cast<int>(minute))};
}

HourMinute Printed(float hour, float minute) {
  return {static_cast<int>(hour), static_cast<int>(minute)};
}

model::SolarDay PackageDay(const VesperSite& site, int month, int day) {
  model::WorkingCopies w = site.working;
  w.MonthW = static_cast<int16_t>(month);
  w.DayW = static_cast<int16_t>(day);
  model::SolarDay d;
  d.xn = model::DayNumber(w.MonthW, w.DayW).xn;
  model::SunDay(w, d);
  return d;
}

model::PreciseSite PreciseSiteOf(const VesperSite& site) {
  return {site.working.LatW, site.working.LlocW, site.working.LstW};
}

float DstHoursOf(const VesperSite& site, int month, int day) {
  const int16_t xn = model::DayNumber(static_cast<int16_t>(month), static_cast<int16_t>(day)).xn;
  return model::DaylightSaving(site.working, xn).DstHr;
}

model::DaylightKind PackageKind(const model::SolarDay& d) {
  if (d.SunsetHA <= 0.0f) return model::DaylightKind::kPolarNight;
  if (d.SunsetHA >= 180.0f) return model::DaylightKind::kPolarDay;
  return model::DaylightKind::kRiseAndSet;
}

// The hour table's zenith angle and azimuth at hour angle HA, degree, without its cut at 90.
model::SunPlace PackagePlace(const VesperSite& site, const model::SolarDay& d, float HA) {
  const model::PlaneProducts p = model::PlaneProductsOf(site.working.LatW, d.Sd, 0.0f, 0.0f);
  const float omega = model::fnrad(HA);
  const float cosOmega = std::cos(omega);
  const float zenith = model::fndeg(model::ArcCos(cosOmega * p.CC + p.SS));
  // The hour table takes the sine of its zenith angle cut at 90 degrees; the uncut angle gives
  // the same sine wherever the table has a row (the sun up, or a minute below at its sunrise
  // and sunset rows), and the true azimuth of a sun below the horizon.
  const float sinThetaZ = std::sin(model::fnrad(zenith));
  const float side = HA < 0.0f ? -1.0f : 1.0f;
  const float azimuth =
      sinThetaZ != 0.0f ? side * model::fndeg(model::ArcCos((cosOmega * p.CS - p.SC) / sinThetaZ))
                        : 0.0f;
  return {90.0 - static_cast<double>(zenith), static_cast<double>(azimuth)};
}

// The hour table's incidence on the tilted plane at hour angle HA, degree, without its cut at
// 90: DB eq. 1.6.2 on the products of the plane.
float PackageIncidence(const VesperSite& site, const model::SolarDay& d, float HA) {
  const model::PlaneProducts p =
      model::PlaneProductsOf(site.working.LatW, d.Sd, site.tilt, site.surface_azimuth);
  const float cosBeta = std::cos(p.beta), sinBeta = std::sin(p.beta);
  const float cosGamma = std::cos(p.gamma), sinGamma = std::sin(p.gamma);
  const float omega = model::fnrad(HA);
  const float cosOmega = std::cos(omega), sinOmega = std::sin(omega);
  const float cosTheta = cosBeta * p.SS - sinBeta * cosGamma * p.SC + cosBeta * cosOmega * p.CC +
                         sinBeta * cosOmega * cosGamma * p.CS +
                         std::cos(p.delta) * sinBeta * sinGamma * sinOmega;
  return model::fndeg(model::ArcCos(cosTheta));
}

// DB eq. 1.6.2 in double: latitude phi, declination delta, tilt beta, surface azimuth gamma and
// hour angle omega, degree.
double PreciseIncidence(double phi, double delta, double beta, double gamma, double omega) {
  using model::CosDeg;
  using model::SinDeg;
  const double cosTheta =
      SinDeg(delta) * SinDeg(phi) * CosDeg(beta) -
      SinDeg(delta) * CosDeg(phi) * SinDeg(beta) * CosDeg(gamma) +
      CosDeg(delta) * CosDeg(phi) * CosDeg(beta) * CosDeg(omega) +
      CosDeg(delta) * SinDeg(phi) * SinDeg(beta) * CosDeg(gamma) * CosDeg(omega) +
      CosDeg(delta) * SinDeg(beta) * SinDeg(gamma) * SinDeg(omega);
  return model::Degrees(std::acos(std::clamp(cosTheta, -1.0, 1.0)));
}

}  // namespace

VesperSite SiteFrom(params::ParamSet p) {
  VesperSite site;
  params::MakeWorkingCopies(p, site.working);
  site.tilt = p.Tilt();
  site.surface_azimuth = p.SurfAz();
  return site;
}

SunDayTrack TrackOfDay(const VesperSite& site, SunSource source, int year, int month, int day) {
  SunDayTrack track;
  if (source == SunSource::kPackage) {
    const model::SolarDay d = PackageDay(site, month, day);
    track.noon = d.Noon;
    track.rise = static_cast<double>(d.Noon) - static_cast<double>(d.SunsetHA) / 15.0;
    track.set = static_cast<double>(d.Noon) + static_cast<double>(d.SunsetHA) / 15.0;
    track.kind = PackageKind(d);
    track.declination = d.Sd;
    track.equation_of_time = d.EofT;
    track.offset = d.Offset;
    track.dst_hours = d.DstHr;
    track.printed = {Printed(d.RiseH, d.RiseM), Printed(d.NoonH, d.NoonM), Printed(d.SetH, d.SetM),
                     Printed(d.DayLenH, d.DayLenM)};
    return track;
  }
  const model::PreciseDay d = model::PreciseSunDay(year, month, day, PreciseSiteOf(site));
  track.dst_hours = DstHoursOf(site, month, day);
  track.noon = d.Noon + track.dst_hours;
  track.rise = d.Rise + track.dst_hours;
  track.set = d.Set + track.dst_hours;
  track.kind = d.kind;
  track.declination = d.Sd;
  track.equation_of_time = d.EofT;
  track.offset = d.Offset;
  track.printed = {CutToMinute(track.rise), CutToMinute(track.noon), CutToMinute(track.set),
                   CutToMinute(track.set - track.rise)};
  return track;
}

model::SunPlace SunAt(const VesperSite& site, SunSource source, int year, int month, int day,
                      double clock_hour) {
  if (source == SunSource::kPackage) {
    const model::SolarDay d = PackageDay(site, month, day);
    const float Ts = model::fnsolar(static_cast<float>(clock_hour), d.DstHr, d.Offset);
    // Within -180..180, so that a clock past midnight (00:30 of a clock an hour on is 23:30 of
    // standard time) puts the sun on its side of the meridian; a polar day's first and last rows
    // keep the side the report gives them.
    float HA = Ts * 15.0f - 180.0f;
    if (std::fabs(HA) > 180.0f + kTurnSlack) HA = std::remainder(HA, 360.0f);
    return PackagePlace(site, d, HA);
  }
  const double standard = clock_hour - DstHoursOf(site, month, day);
  return model::PreciseSunPlace(year, month, day, standard, PreciseSiteOf(site));
}

double SolarHourAt(const SunDayTrack& day, double clock_hour) {
  return clock_hour - day.dst_hours + day.offset / 60.0;
}

double IncidenceAt(const VesperSite& site, SunSource source, int year, int month, int day,
                   double clock_hour) {
  if (source == SunSource::kPackage) {
    const model::SolarDay d = PackageDay(site, month, day);
    const float Ts = model::fnsolar(static_cast<float>(clock_hour), d.DstHr, d.Offset);
    return PackageIncidence(site, d, Ts * 15.0f - 180.0f);
  }
  // The instant as PreciseSunPlace takes it: Universal Time from the standard clock, the hour
  // angle from the solar time of the equation of time there.
  const model::PreciseSite s = PreciseSiteOf(site);
  const double standard = clock_hour - DstHoursOf(site, month, day);
  const model::SunCoordinates c =
      model::PreciseSunAt(model::JulianDay(year, month, day, standard + s.standard_meridian / 15));
  const double solar =
      standard + (4 * (s.standard_meridian - s.longitude) + c.equation_of_time) / 60;
  return PreciseIncidence(s.latitude, c.declination, site.tilt, site.surface_azimuth,
                          15 * (solar - 12));
}

}  // namespace orb::vesper
