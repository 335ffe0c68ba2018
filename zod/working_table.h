// Report b's numbers for one day, each row opening its working: what the lab's menu item shows.
#pragma once

#include <cstdint>
#include <string_view>

#include "params/param_file.h"
#include "params/param_set.h"
#include "zod/table_page.h"
#include "zod/zod.h"

namespace orb::zod {

// One row per quantity of report b (ReportBQuantities) with the value as the report shows it
// and its unit, for the site of params on day `day` of `month`; each row's working is its id.
// A date the calendar rejects has no rows, and the note says so as the calculator does.
// param_file is the file params was read from.
TablePage ReportBWorkingTable(const params::ParamSet& params, int16_t month, int16_t day,
                              std::string_view param_file = params::kParamFileName);

// The table for the site and date of orb.dft; Enter opens the marked number's working page,
// Esc or Q goes back. The routine of the lab's menu item.
void ReportBWorkings(Zod& z);

}  // namespace orb::zod
