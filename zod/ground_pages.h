// The Ground item's two tables: the day's diffuse fraction by four correlations, and the tilted
// plane hour by hour on the isotropic and the HDKR sky. The cells are formatted as the
// calculator's report a formats its ground-level page, so the isotropic column shows its digits.
#pragma once

#include "zod/ground_day.h"
#include "zod/table_page.h"

namespace orb::zod {

// The working ids of the tilted plane's rows: "ground-hour-3" for the split's row 3, and the
// day's sums.
inline constexpr const char* kGroundDayWorking = "ground-hdkr-day";
std::string GroundHourWorking(int k);

// "Ground level: the day's diffuse fraction": one row per correlation, Hd / H, the diffuse
// total, and the difference from the package's fit.
TablePage DiffuseFractionPage(const GroundDay& g);

// "Ground level: the tilted plane hour by hour": a row per hour of the package's split, beam,
// sky-diffuse, ground-reflected and total on each sky, and the day's sums.
TablePage TiltedHoursPage(const GroundDay& g);

}  // namespace orb::zod
