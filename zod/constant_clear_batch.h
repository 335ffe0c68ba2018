// `zod --constant` and `zod --clear-day`: the solar-constant and clear-day pages without a
// screen, as text or CSV, for the parameters of the request's file with its overrides and the
// settings of zod.dft.
#pragma once

#include <string>

#include "zod/compare_batch.h"
#include "zod/zod_command_line.h"

namespace orb::zod {

enum class LabTable { kConstant, kClearDay };

// The table for the request (its csv, param_file and overrides; the year has no part in these
// tables). The clear day takes the altitude, climate, Kt and ground reflectance of the settings
// file at settings_path. A parameter file that cannot be read, a latitude off the Earth, a date
// the calendar rejects or (for the clear day) a settings file it cannot take gives the problem.
CompareOutput LabTableOutputFor(LabTable table, const CompareRequest& request,
                                const std::string& settings_path);

}  // namespace orb::zod
