#include "model/spencer.h"

#include <cmath>
#include <numbers>

namespace orb::model {

namespace {

// Spencer's day angle B in radian.
double DayAngle(int n) {
  return SpencerDayAngle(n) * std::numbers::pi / 180.0;
}

}  // namespace

double SpencerDayAngle(int n) {
  return static_cast<double>(n - 1) * 360.0 / 365.0;
}

double SpencerDeclination(int n) {
  const double B = DayAngle(n);
  const double radian = 0.006918 - 0.399912 * std::cos(B) + 0.070257 * std::sin(B) -
                        0.006758 * std::cos(2.0 * B) + 0.000907 * std::sin(2.0 * B) -
                        0.002697 * std::cos(3.0 * B) + 0.00148 * std::sin(3.0 * B);
  return radian * 180.0 / std::numbers::pi;
}

double SpencerEquationOfTime(int n) {
  const double B = DayAngle(n);
  return 229.2 * (0.000075 + 0.001868 * std::cos(B) - 0.032077 * std::sin(B) -
                  0.014615 * std::cos(2.0 * B) - 0.04089 * std::sin(2.0 * B));
}

double SpencerEccentricity(int n) {
  const double B = DayAngle(n);
  return 1.000110 + 0.034221 * std::cos(B) + 0.001280 * std::sin(B) + 0.000719 * std::cos(2.0 * B) +
         0.000077 * std::sin(2.0 * B);
}

}  // namespace orb::model
