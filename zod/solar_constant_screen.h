// The cOnstant item: the package's E.T. totals for the site of orb.dft with its solar constant
// of 1353 W/m2 beside the same totals with 1367 and 1361 W/m2, and what the difference makes.
#pragma once

#include "model/working_copies.h"
#include "zod/table_page.h"
#include "zod/zod.h"

namespace orb::zod {

// The page for the site and date of w, the tilted plane of slope Tilt (SurfAz as the
// calculator leaves it in the working copies): the day's totals on the three planes, then the
// mean day of each month on the horizontal. Columns: the quantity, the totals with 1353, 1367
// and 1361 W/m2 (MJ/m2), then 1353 and 1367 each against 1361 in MJ/m2 and per cent.
TablePage SolarConstantPage(const model::WorkingCopies& w, float Tilt, float SurfAz);

void SolarConstantScreen(Zod& z);

}  // namespace orb::zod
