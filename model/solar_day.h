// The day quantities and the hour table of one site and day: what SunDay and HourTable
// compute and what the reports and graphs read. The formulas and their sources are given at
// SunDay and HourTable; docs/glossary.md lists every name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/plane_products.h"

namespace orb::model {

// The hour table holds rows 0-26: a sunrise row, up to 25 whole hours and a sunset row, which
// covers a day of 24 hours plus the two partial hours.
inline constexpr int16_t kHourRows = 27;
inline constexpr int16_t kLastHourRow = kHourRows - 1;

struct SolarDay {
  int16_t xn = 0;  // day number of the year, set by the caller before SunDay

  // Day quantities, from SunDay.
  float DstHr = 0.0f;               // daylight-saving hours, 0 or 1
  std::string_view DstTag = "w/o";  // "w/" or "w/o"
  float Gsc = 0.0f;                 // E.T. radiation normal to the rays, W/m2
  float Sd = 0.0f;                  // declination, degree
  float EofT = 0.0f;                // equation of time, minute
  float Offset = 0.0f;              // solar minus clock time (without DST), minute
  float Noon = 0.0f;                // solar noon, clock hour
  float NoonH = 0.0f, NoonM = 0.0f;
  float SunsetHAr = 0.0f;  // sunset hour angle, radian
  float SunsetHA = 0.0f;   // sunset hour angle, degree
  float DayLen = 0.0f;     // day length, hour
  float DayLenH = 0.0f, DayLenM = 0.0f;
  float RiseH = 0.0f, RiseM = 0.0f;  // sunrise, clock hour and minute
  float SetH = 0.0f, SetM = 0.0f;    // sunset, clock hour and minute
  int16_t HrCount = 0;               // SetH - RiseH, kept within 0..25
  int16_t FirstRow = 0;              // first row of the hour table: 0, or 1 on an hour sunrise
  int16_t LastRow = 0;               // last row of the hour table, at most kLastHourRow

  // Hour table, from HourTable; rows FirstRow..LastRow are valid.
  std::array<float, kHourRows> LocalTime{};  // clock time, hour * 100 + minute
  std::array<int16_t, kHourRows> SolH{};     // solar time, hour
  std::array<int16_t, kHourRows> SolM{};     // solar time, minute
  std::array<float, kHourRows> HA{};         // hour angle, degree, negative before noon
  std::array<float, kHourRows> Zenith{};     // zenith angle, degree, at most 90
  std::array<float, kHourRows> SunAz{};    // solar azimuth from south, degree, negative before noon
  std::array<float, kHourRows> IncTilt{};  // incidence on the tilted plane, degree, at most 90
  std::array<float, kHourRows> IncVert{};  // incidence on the vertical plane, degree
  int16_t Nm = 0;                          // rows with a negative hour angle (morning rows)
  float Zn = 0.0f;                         // zenith angle at solar noon, degree
  float An = 0.0f;                         // azimuth at solar noon, degree: 0 south, 180 north

  PlaneProducts Trig;  // products of the last PlaneTrig call
};

}  // namespace orb::model
