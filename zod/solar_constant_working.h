// The working of each row of the solar-constant page: the package's total scaled to the
// other constants and the differences against 1361 W/m2, step by step.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/working_copies.h"
#include "zod/working.h"

namespace orb::zod {

// The id of the working of the page's row: "constant-horizontal", "constant-vertical",
// "constant-tilted", "constant-month-1" to "constant-month-12".
std::string SolarConstantWorkingId(size_t row);

// The working of the page's row (0-2 the day's planes, 3-14 the months), for the same site,
// date and plane as SolarConstantPage; empty for a row the page does not have. Its steps end
// with the row's "1353-1361" cell, the difference the package's constant makes.
std::optional<Working> SolarConstantWorking(size_t row, const model::WorkingCopies& w, float Tilt,
                                            float SurfAz);

// The working of the row whose id is id, for `zod --working NAME`; empty for an id of no row.
std::optional<Working> SolarConstantWorkingFor(std::string_view id, const model::WorkingCopies& w,
                                               float Tilt, float SurfAz);

}  // namespace orb::zod
