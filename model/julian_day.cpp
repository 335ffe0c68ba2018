/*
 * Counts days by arithmetic alone, taking January and February as months 13 and 14 of the year
 * before, so a leap day ends its year.
 */
#include "model/julian_day.h"

#include <cmath>

namespace orb::model {

double JulianDay(int year, int month, int day, double hour_ut) {
  double Y = year;
  double M = month;
  if (month <= 2) {
    Y -= 1;
    M += 12;
  }
  const double A = std::floor(Y / 100);
  const double B = 2 - A + std::floor(A / 4);
  return std::floor(365.25 * (Y + 4716)) + std::floor(30.6001 * (M + 1)) + day + hour_ut / 24 + B -
         1524.5;
}

}  // namespace orb::model
