/*
 * Builds one record for each calendar day, holding the same four quantities from three sources,
 * and measures two of them against the precise one. YearErrors fills the records through
 * PackageValues, SpencerValues and PreciseValues; ErrorOf subtracts on demand, and
 * FindLargestError scans its results. A sunrise or sunset that a source lacks stays empty through
 * all of these steps.
 */
#include "zod/year_errors.h"

#include <cmath>
#include <numbers>

#include "model/calendar.h"
#include "model/precise_sun.h"
#include "model/solar_day.h"
#include "model/spencer.h"
#include "model/sun_day.h"

namespace orb::zod {
namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  // The model's function gets no year, so the leap day has to be settled here.
  if (month == 2 && IsLeapYear(year)) return 29;
  return model::DaysInMonth(static_cast<int16_t>(month));
}

// The upper bound 3.14159 lies just below pi in single precision, so an angle held at pi fails the
// test as one held at 0 does.
SunDayValues PackageValues(const model::WorkingCopies& w, int16_t xn) {
  model::SolarDay d;
  d.xn = xn;
  model::SunDay(w, d);
  SunDayValues v;
  v.Sd = d.Sd;
  v.EofT = d.EofT;
  // ArcCos holds omega_s at 0 in the polar night and at pi in the polar day: no sunrise then.
  if (d.SunsetHAr > 0.0f && d.SunsetHAr < 3.14159f) {
    // SunDay's own sums, the clock's daylight-saving hour taken off after them.
    v.Rise = static_cast<double>(d.Noon - d.SunsetHA / 15.0f) - d.DstHr;
    v.Set = static_cast<double>(d.SunsetHA / 15.0f + d.Noon) - d.DstHr;
  }
  return v;
}

SunDayValues SpencerValues(const model::WorkingCopies& w, int16_t xn) {
  constexpr double kDegree = std::numbers::pi / 180.0;
  SunDayValues v;
  v.Sd = model::SpencerDeclination(xn);
  v.EofT = model::SpencerEquationOfTime(xn);
  // In minutes: with LstW 15, LlocW 10 and EofT 0 the offset is 20, and noon falls at 11.667.
  const double offset = 4.0 * (static_cast<double>(w.LstW) - w.LlocW) + v.EofT;
  const double noon = 12.0 - offset / 60.0;
  const double cos_ws = -std::tan(w.LatW * kDegree) * std::tan(v.Sd * kDegree);
  // At exactly 1 or -1 the day would last 24 or 0 hours, and beyond that acos has no value; both
  // leave the times empty.
  if (std::fabs(cos_ws) < 1.0) {
    const double half_day = std::acos(cos_ws) / kDegree / 15.0;
    v.Rise = noon - half_day;
    v.Set = noon + half_day;
  }
  return v;
}

SunDayValues PreciseValues(int year, int month, int day, const model::WorkingCopies& w) {
  const model::PreciseSite site{w.LatW, w.LlocW, w.LstW};
  const model::PreciseDay p = model::PreciseSunDay(year, month, day, site);
  SunDayValues v;
  v.Sd = p.Sd;
  v.EofT = p.EofT;
  if (p.kind == model::DaylightKind::kRiseAndSet) {
    v.Rise = p.Rise;
    v.Set = p.Set;
  }
  return v;
}

std::optional<double> Difference(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return std::nullopt;
  return (*a - *b) * 60.0;  // hour to minute
}

}  // namespace

std::vector<YearErrorDay> YearErrors(int year, const model::WorkingCopies& w) {
  std::vector<YearErrorDay> days;
  days.reserve(366);
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
      YearErrorDay d;
      d.month = month;
      d.day = day;
      d.xn = model::DayNumber(static_cast<int16_t>(month), static_cast<int16_t>(day)).xn;
      d.position = month == 2 && day == 29 ? 59.5f : d.xn;
      d.package = PackageValues(w, d.xn);
      // Package and Spencer go by xn, the precise sun by the date, so 29 February and 1 March
      // share the first two but differ in the third.
      d.spencer = SpencerValues(w, d.xn);
      d.precise = PreciseValues(year, month, day, w);
      days.push_back(d);
    }
  }
  return days;
}

std::optional<double> ErrorOf(const YearErrorDay& d, ErrorQuantity q, ErrorSource source) {
  const SunDayValues& v = source == ErrorSource::kPackage ? d.package : d.spencer;
  switch (q) {
    case ErrorQuantity::kDeclination:
      return v.Sd - d.precise.Sd;
    case ErrorQuantity::kEquationOfTime:
      return v.EofT - d.precise.EofT;
    case ErrorQuantity::kSunrise:
      return Difference(v.Rise, d.precise.Rise);
    case ErrorQuantity::kSunset:
      return Difference(v.Set, d.precise.Set);
  }
  return std::nullopt;
}

std::optional<LargestError> FindLargestError(const std::vector<YearErrorDay>& days, ErrorQuantity q,
                                             ErrorSource source) {
  std::optional<LargestError> largest;
  for (size_t i = 0; i < days.size(); ++i) {
    const std::optional<double> e = ErrorOf(days[i], q, source);
    // Sizes are compared but the signed error is kept, and the strict test lets the first of
    // equals stand: 0.5, -0.9, 0.9 gives -0.9.
    if (e && (!largest || std::fabs(*e) > std::fabs(largest->error))) largest = {i, *e};
  }
  return largest;
}

}  // namespace orb::zod
