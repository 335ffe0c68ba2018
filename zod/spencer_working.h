// The working of the Compare page's Spencer column: Spencer's Fourier series (1971) for the
// declination, the equation of time and the E.T. irradiance normal to the rays, in double
// precision, with the digits the Compare page shows.
#pragma once

#include <optional>
#include <string_view>

#include "params/param_set.h"
#include "zod/working.h"

namespace orb::zod {

inline constexpr const char* kSpencerDeclinationId = "spencer-declination";
inline constexpr const char* kSpencerEquationOfTimeId = "spencer-equation-of-time";
inline constexpr const char* kSpencerNormalIrradianceId = "spencer-normal-irradiance";

// The page of id on the date of params; empty for an id of none of these cells, or a date the
// calendar rejects.
std::optional<Working> SpencerWorkingFor(std::string_view id, const params::ParamSet& params);

}  // namespace orb::zod
