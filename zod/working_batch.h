// `zod --working NAME`: one row's working page as text, without a screen.
#pragma once

#include <string>

#include "zod/compare_batch.h"
#include "zod/zod_command_line.h"

namespace orb::zod {

// The page of the row named id for the request's parameter file with its overrides and the
// settings file at settings_path. An id no screen has, a parameter file that cannot be read, a
// latitude off the Earth or a settings file it cannot take gives the problem. The precise
// sun's pages take the request's year, else the settings', else this_year (none without one).
CompareOutput WorkingOutputFor(const std::string& id, const CompareRequest& request,
                               const std::string& settings_path, int this_year = 0);

}  // namespace orb::zod
