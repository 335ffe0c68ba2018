// ZOD's "Compare" item: the compare table of the site and date of orb.dft on a table page,
// each row of the package's value opening its working.
#pragma once

#include "zod/zod.h"

namespace orb::zod {

void CompareScreen(Zod& z);

}  // namespace orb::zod
