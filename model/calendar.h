// The model's calendar: a fixed year of 365 days, day numbers 1-365 ("J.day", the n of the
// solar-engineering formulas: Duffie and Beckman 2013, Table 1.6.1), and the daylight-saving
// rule that depends on the day number.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/working_copies.h"

namespace orb::model {

struct DayNumberResult {
  int16_t xn = 0;         // day number of the year; 0 for a rejected date or a month outside 1-12
  bool rejected = false;  // the day is above the month's largest accepted day
};

// Day number n of (month, day): the days before the month in a year without 29 February plus
// the day, so 1 January is 1 and 31 December 365. February accepts 29 (giving 60, the same as
// 1 March). The lower end is not checked: day 0 is the last day of the month before, a
// negative day goes further back. A month outside 1-12 gives 0 without rejection. The model has
// no screen: on a rejected date the caller shows "Error entry, no such day in this month".
DayNumberResult DayNumber(int16_t month, int16_t day);

// Month and day of day number xn; returns the day. Numbers below 32 are January (0 and negative
// numbers included). Above 365 it returns 0 and leaves month and day as they were.
int16_t MonthDay(int16_t xn, int16_t& month, int16_t& day);

// Number of days a report lists for a whole month: 31, 30 for April, June, September and
// November, 28 for February.
int16_t DaysInMonth(int16_t month);

struct DstForDay {
  float DstHr = 0.0f;               // hours added to the clock, 0 or 1
  std::string_view DstTag = "w/o";  // "w/" with daylight saving, "w/o" without
};

// Daylight saving for day xn, hours (0 or 1): it applies when DstOnW is 1 and
// DstStartW <= xn <= DstEndW, both ends included. A rule of the package, not of the physics.
DstForDay DaylightSaving(const WorkingCopies& w, int16_t xn);

}  // namespace orb::model
