// The working of the Compare page's precise column: Meeus's low-precision theory of the sun
// (Astronomical Algorithms, chapter 25) at the site's apparent noon of the date in the chosen
// year, in double precision, step by step to the declination, the equation of time, the time
// offset and the solar noon the Compare page shows.
#pragma once

#include <optional>
#include <string_view>

#include "params/param_file.h"
#include "params/param_set.h"
#include "zod/working.h"

namespace orb::zod {

inline constexpr const char* kPreciseDeclinationId = "precise-declination";
inline constexpr const char* kPreciseEquationOfTimeId = "precise-equation-of-time";
inline constexpr const char* kPreciseTimeOffsetId = "precise-time-offset";
inline constexpr const char* kPreciseSolarNoonId = "precise-solar-noon";

// The page of id for the site and date of params and the precise sun of year; empty for an id
// of none of these cells, or a date the calendar rejects.
std::optional<Working> PreciseWorkingFor(std::string_view id, const params::ParamSet& params,
                                         int year,
                                         std::string_view param_file = params::kParamFileName);

}  // namespace orb::zod
