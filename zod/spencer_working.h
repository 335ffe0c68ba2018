// The working of the Compare page's Spencer column: Spencer's Fourier series (1971) for the
// declination, the equation of time and the E.T. irradiance normal to the rays, in double
// precision, with the digits the Compare page shows, and the times the package's formulas make
// of them.
#pragma once

#include <optional>
#include <string_view>

#include "params/param_file.h"
#include "params/param_set.h"
#include "zod/working.h"

namespace orb::zod {

inline constexpr const char* kSpencerDeclinationId = "spencer-declination";
inline constexpr const char* kSpencerEquationOfTimeId = "spencer-equation-of-time";
inline constexpr const char* kSpencerNormalIrradianceId = "spencer-normal-irradiance";
// The times by the package's formulas on Spencer's declination and equation of time, shown
// h:mm:ss (the field "h:mm:ss" of the steps hh, mm, ss).
inline constexpr const char* kSpencerTimeOffsetId = "spencer-time-offset";
inline constexpr const char* kSpencerSolarNoonId = "spencer-solar-noon";
inline constexpr const char* kSpencerSunriseId = "spencer-sunrise";
inline constexpr const char* kSpencerSunsetId = "spencer-sunset";
inline constexpr const char* kSpencerDayLengthId = "spencer-day-length";

// The page of id on the date of params; empty for an id of none of these cells, or a date the
// calendar rejects.
std::optional<Working> SpencerWorkingFor(std::string_view id, const params::ParamSet& params,
                                         std::string_view param_file = params::kParamFileName);

}  // namespace orb::zod
