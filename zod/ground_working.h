// The working of the Ground item's rows: each day's diffuse fraction by its correlation, each
// hour of the tilted plane on the HDKR sky from the package's split, and the HDKR day's sum.
#pragma once

#include <optional>
#include <string_view>

#include "zod/ground_day.h"
#include "zod/working.h"

namespace orb::zod {

// The working of the row with the given id (DiffuseRow::id, GroundHourWorking(k) or
// kGroundDayWorking) on the day g; empty for an id of no row of that day.
std::optional<Working> GroundWorking(const GroundDay& g, std::string_view id);

}  // namespace orb::zod
