// The working of the Compare rows that report b has no column for: the package's noon altitude
// and azimuth (as the calculator's hour table makes them) and its daily E.T. total on the
// vertical and the tilted plane (as report c shows them), step by step in single precision.
#pragma once

#include <optional>
#include <string_view>

#include "params/param_file.h"
#include "params/param_set.h"
#include "zod/working.h"

namespace orb::zod {

inline constexpr const char* kCompareNoonAltitudeId = "compare-noon-altitude";
inline constexpr const char* kCompareNoonAzimuthId = "compare-noon-azimuth";
inline constexpr const char* kCompareDayVerticalId = "compare-day-vertical";
inline constexpr const char* kCompareDayTiltedId = "compare-day-tilted";

// The page of id for the site, date and surface of params (read from param_file); empty for an
// id of none of these rows, or a date the calendar rejects.
std::optional<Working> CompareWorkingFor(std::string_view id, const params::ParamSet& params,
                                         std::string_view param_file = params::kParamFileName);

}  // namespace orb::zod
