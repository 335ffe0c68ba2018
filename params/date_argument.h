// A date given outside the screens as MM/DD, on orbexe's and orbgraph's command lines alike:
// month and day are whole numbers read as the forms read a typed number ("06", "6.0" and
// " 6" are 6), each within the limits its program puts on it, and the day one the month has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orb::params {

// The smallest and largest month and day a program takes.
struct DateLimits {
  int16_t month_lowest = 1, month_highest = 12;
  int16_t day_lowest = 1, day_highest = 31;
};

struct DateArgument {
  int16_t month = 0, day = 0;
  // Empty when the date was read; else what is wrong: "\"6/2/1\" is not a date MM/DD",
  // "month \"13\" is out of range (1 to 12)", "\"04/31\": no such day in this month".
  std::string problem;
};

DateArgument ReadDateArgument(std::string_view text, const DateLimits& limits);

}  // namespace orb::params
