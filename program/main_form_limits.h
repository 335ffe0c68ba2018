// The limits of the calculator's main parameter form ("Edit the major parameters"), line by
// line: latitude, longitude, standard longitude, month, day, tilt, azimuth. The form shows them
// and every program that takes those parameters outside the form (orbexe's and zod's command
// lines) holds to the same ones.
#pragma once

#include <optional>

namespace orb::program {

// The form's limit texts, one "@"-closed field per line ("X": no limit).
inline constexpr const char* kMainFormMaxLimits = "X@X@X@12@31@X@X@^@Q@";
inline constexpr const char* kMainFormMinLimits = "X@X@X@00@00@X@X@^@Q@";

// The main form's line numbers, from 1.
enum MainFormLine : int {
  kLatitudeLine = 1,
  kLongitudeLine,
  kStdLongitudeLine,
  kMonthLine,
  kDayLine,
  kTiltLine,
  kAzimuthLine,
};

// The bound the form puts on line k from below and from above; none where it puts none.
std::optional<float> MainFormLowest(int k);
std::optional<float> MainFormHighest(int k);

}  // namespace orb::program
