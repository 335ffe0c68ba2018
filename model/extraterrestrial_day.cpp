/*
 * Integrates the irradiance outside the atmosphere over a day, an hour interval or the days of a
 * month. The daily integral mirrors a southern site to the north, then stops at the earlier of two
 * sunset angles. The monthly mean asks its callback for each day's sun and averages the daily
 * integrals. Angles come in as degrees and are integrated in radians; nothing is kept between
 * calls.
 */
#include "model/extraterrestrial_day.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/calendar.h"

namespace orb::model {

namespace {

constexpr double kPi = std::numbers::pi;

double Radian(double degree) {
  return degree * kPi / 180.0;
}

// Arc cosine with its argument held to -1..1: beyond it the sun never rises (0) or never sets
// (pi).
double ClampedArcCos(double x) {
  return std::acos(std::clamp(x, -1.0, 1.0));
}

// The day's angles as the equator-facing plane sees them: south of the equator those of the
// site mirrored in it.
DayAngles EquatorFacing(const DayAngles& a) {
  return a.latitude < 0 ? DayAngles{-a.latitude, -a.declination} : a;
}

// Hour angle at which the sun sets, radian.
double SunsetRadian(const DayAngles& a) {
  return ClampedArcCos(-std::tan(Radian(a.latitude)) * std::tan(Radian(a.declination)));
}

}  // namespace

double SunsetHourAngle(const DayAngles& a) {
  return SunsetRadian(a) * 180.0 / kPi;
}

double PlaneSunsetHourAngle(const DayAngles& a, double slope) {
  const DayAngles f = EquatorFacing(a);
  // A slope of 30 at latitude 40 sees the sun as level ground at latitude 10 does.
  return SunsetRadian({f.latitude - slope, f.declination}) * 180.0 / kPi;
}

double ExtraterrestrialDay(const DayAngles& a, double normal_irradiance, double slope) {
  const DayAngles f = EquatorFacing(a);
  const double phi_beta = Radian(f.latitude - slope);
  const double delta = Radian(f.declination);
  // The unmirrored angles serve here: changing both signs leaves the product of the tangents as it
  // was.
  const double omega_sun = SunsetRadian(a);
  const double omega_plane = SunsetRadian({f.latitude - slope, f.declination});
  const double omega = std::min(omega_sun, omega_plane);
  const double integral = std::cos(phi_beta) * std::cos(delta) * std::sin(omega) +
                          omega * std::sin(phi_beta) * std::sin(delta);
  // Morning and afternoon are equal, hence 24 hours over pi, not 2 pi. At the equator with
  // declination 0 the integral is 1, and 1367 W/m2 gives 37.6 MJ/m2.
  const double h = 24.0 * 3600.0 * normal_irradiance / kPi * integral / 1e6;
  return std::max(h, 0.0);
}

double ExtraterrestrialHour(const DayAngles& a, double normal_irradiance, double omega1,
                            double omega2) {
  const double omega_s = SunsetRadian(a);
  const double w1 = std::max(Radian(omega1), -omega_s);
  const double w2 = std::min(Radian(omega2), omega_s);
  // An interval wholly in the night has its cut ends crossed, and would otherwise integrate to a
  // false amount.
  if (w2 <= w1) return 0.0;
  const double phi = Radian(a.latitude), delta = Radian(a.declination);
  const double integral = std::cos(phi) * std::cos(delta) * (std::sin(w2) - std::sin(w1)) +
                          (w2 - w1) * std::sin(phi) * std::sin(delta);
  // Both ends are explicit, so the factor is half the daily one; from sunrise to sunset the two
  // agree for slope 0.
  return std::max(12.0 * 3600.0 * normal_irradiance / kPi * integral / 1e6, 0.0);
}

double ExtraterrestrialMonthMean(double latitude, int month, double slope,
                                 const std::function<SunOfDay(int n)>& sun_of_day) {
  if (month < 1 || month > 12) return 0.0;
  const int first = DayNumber(static_cast<int16_t>(month), 1).xn;
  const int days = DaysInMonth(static_cast<int16_t>(month));
  double sum = 0.0;
  for (int n = first; n < first + days; ++n) {
    const SunOfDay sun = sun_of_day(n);
    sum += ExtraterrestrialDay({latitude, sun.declination}, sun.normal_irradiance, slope);
  }
  return sum / days;
}

}  // namespace orb::model
