#include "model/sun_day.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/arc_cos.h"
#include "model/calendar.h"
#include "model/conversions.h"
#include "runtime/rounding.h"

namespace orb::model {

namespace {

// Splits a clock time in hours into whole hours and whole minutes, both taken with floor, so
// that a time before midnight gives hour -1 and minutes 0-59.
void HourAndMinute(float t, float& hour, float& minute) {
  hour = std::floor(t);
  minute = std::floor((t - hour) * 60.0f);
}

float AtMostFloatRange(float v) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  return std::clamp(v, -kLargest, kLargest);
}

}  // namespace

float NormalIrradiance(int16_t xn) {
  const float n = static_cast<float>(xn);
  // Solar constant 1353 W/m2 with the eccentricity correction 0.033 * 1353 = 44.649.
  return std::cos(fnrad(n * 360.0f / 365.0f)) * 44.649f + 1353.0f;
}

float Declination(int16_t xn) {
  const float n = static_cast<float>(xn);
  return std::sin(fnrad((284.0f + n) * 360.0f / 365.0f)) * 23.45f;
}

float EquationOfTime(int16_t xn) {
  const float n = static_cast<float>(xn);
  // B = 360 (n - 81) / 364 degrees.
  const float B = fnrad((n * 360.0f - 29160.0f) / 364.0f);
  return std::sin(2.0f * B) * 9.87f - std::cos(B) * 7.53f - std::sin(B) * 1.5f;
}

void SunDay(const WorkingCopies& w, SolarDay& d) {
  const DstForDay dst = DaylightSaving(w, d.xn);
  d.DstHr = dst.DstHr;
  d.DstTag = dst.DstTag;

  d.Gsc = NormalIrradiance(d.xn);
  d.Sd = Declination(d.xn);

  d.EofT = EquationOfTime(d.xn);

  // Four minutes of time per degree between the time-zone meridian and the site. A site and
  // zone so far apart that the minutes pass the largest float are held there, as other wild
  // values are pinned, so that the clock and solar times that follow stay numbers.
  d.Offset = AtMostFloatRange((w.LstW - w.LlocW) * 4.0f + d.EofT);

  d.Noon = fnclock(d.DstHr, d.Offset, 12.0f);
  HourAndMinute(d.Noon, d.NoonH, d.NoonM);

  d.SunsetHAr = ArcCos(-std::tan(fnrad(w.LatW)) * std::tan(fnrad(d.Sd)));
  d.SunsetHA = fndeg(d.SunsetHAr);

  d.DayLen = d.SunsetHA * 2.0f / 15.0f;
  HourAndMinute(d.DayLen, d.DayLenH, d.DayLenM);

  HourAndMinute(d.Noon - d.SunsetHA / 15.0f, d.RiseH, d.RiseM);
  HourAndMinute(d.SunsetHA / 15.0f + d.Noon, d.SetH, d.SetM);

  HourRows(d);
}

void HourRows(SolarDay& d) {
  // Sunset never falls before sunrise; only a NaN or a sum beyond float precision (absurd
  // longitudes) could leave 0..25, and those are pinned so that the rows fit the table.
  d.HrCount = std::clamp<int16_t>(runtime::Cint(d.SetH - d.RiseH), 0, kLastHourRow - 1);
  d.FirstRow = 0;
  d.LastRow = static_cast<int16_t>(d.HrCount + 1);
  if (d.RiseM == 0.0f) d.FirstRow = 1;
  if (d.SetM == 0.0f) d.LastRow = d.HrCount;
}

}  // namespace orb::model
