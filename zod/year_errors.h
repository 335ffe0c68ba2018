// The error over the year: day by day for a year and a site, the package's declination,
// equation of time, sunrise and sunset, Spencer's, and the precise sun's, and the differences
// that ZOD's "Year" graphs and `zod --error-year --csv` show.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/working_copies.h"

namespace orb::zod {

// A day's four quantities from one source. Times are clock hours of the site's standard
// meridian, without daylight saving; none on a day the source finds no sunrise (polar day or
// night).
struct SunDayValues {
  double Sd = 0;    // declination, degree
  double EofT = 0;  // equation of time, minute
  std::optional<double> Rise;
  std::optional<double> Set;
};

struct YearErrorDay {
  int month = 0;   // the calendar date of the chosen year
  int day = 0;     // (29 February in a leap year too)
  int16_t xn = 0;  // the package's day number of it (model::DayNumber: 29 February is 60)
  // Where the graphs put the day on their axis of days 1-365: xn, and 59.5 for 29 February,
  // between 28 February and 1 March, whose day numbers 59 and 60 the package's year has.
  float position = 0;
  SunDayValues package;  // model::SunDay, single precision, as the calculator computes it
  SunDayValues spencer;  // Spencer's series for xn, sunrise and sunset by the package's formula
  SunDayValues precise;  // model::PreciseSunDay for the date
};

// Every day of year at the site of w (LatW, LlocW, LstW; the daylight-saving copies do not
// matter, as every time is standard time), 1 January first; 365 or 366 days.
//  - package: Declination and EquationOfTime of xn and SunDay's sunrise and sunset
//    (Noon -/+ SunsetHA / 15, less DstHr), none when SunDay's sunset hour angle is 0 (polar
//    night) or 180 degrees (polar day).
//  - spencer: SpencerDeclination and SpencerEquationOfTime of xn (the day number of the
//    package's 365-day year, as Duffie and Beckman's Table 1.6.1 gives it), and sunrise and
//    sunset as SunDay makes them, in double precision: noon 12 - (4 (Lst - Lloc) + E) / 60
//    (D&B eq. 1.5.2), omega_s = arccos(-tan phi tan delta) (eq. 1.6.10), Noon -/+ omega_s / 15,
//    none where |tan phi tan delta| >= 1. Like the package's, its sunrise is the centre's at
//    the horizon, without refraction.
//  - precise: PreciseSunDay, sunrise and sunset of the centre at -0.833 degree, none on its
//    polar days and nights.
std::vector<YearErrorDay> YearErrors(int year, const model::WorkingCopies& w);

enum class ErrorQuantity { kDeclination, kEquationOfTime, kSunrise, kSunset };
enum class ErrorSource { kPackage, kSpencer };

// The source's value minus the precise one: degree for the declination, minute for the rest;
// none where either has no sunrise (or sunset).
std::optional<double> ErrorOf(const YearErrorDay& d, ErrorQuantity q, ErrorSource source);

// The day of the largest error by size (the first of equal ones) and the error there, signed;
// none when no day has one.
struct LargestError {
  size_t index = 0;  // into the days
  double error = 0;
};
std::optional<LargestError> FindLargestError(const std::vector<YearErrorDay>& days, ErrorQuantity q,
                                             ErrorSource source);

}  // namespace orb::zod
