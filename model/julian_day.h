// The Julian Day of a calendar date and time, the time scale the precise sun runs on.
#pragma once

namespace orb::model {

// Julian Day, day, of the Gregorian date year-month-day at hour_ut hours of Universal Time
// (Meeus, Astronomical Algorithms, 2nd edition (1998), chapter 7, eq. 7.1): with Y = year and
// M = month, or Y = year - 1 and M = month + 12 for January and February, A = INT(Y / 100) and
// B = 2 - A + INT(A / 4),
//   JD = INT(365.25 (Y + 4716)) + INT(30.6001 (M + 1)) + day + hour_ut / 24 + B - 1524.5.
// INT is the floor, so the years before 1 A.D. (year 0 is 1 B.C.) count too. The calendar is the
// Gregorian one for every date, also before its introduction in 1582 (the proleptic calendar);
// hour_ut outside 0-24 runs on into the days before or after.
double JulianDay(int year, int month, int day, double hour_ut);

}  // namespace orb::model
