// The working page of any row of ZOD's screens by its id, as `zod --working NAME` names it:
// report b's quantities (which the Compare rows open), the solar constants' rows, the clear
// day's and the ground level's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "params/param_set.h"
#include "zod/working.h"
#include "zod/zod_settings.h"

namespace orb::zod {

// The page for the parameters p (read from param_file, which the page names as the origin of
// its inputs) and the settings s (the clear day's and the ground level's Kt, Rho, altitude and
// climate); empty for an id that no screen has on that day. The precise sun's pages take the
// year of the settings, this_year where they leave it; without this_year (0) they are none.
std::optional<Working> LabWorkingFor(std::string_view id, const params::ParamSet& p,
                                     const ZodSettings& s, std::string_view param_file,
                                     int this_year = 0);

// The ids, as a message lists them: report b's in full, the other screens' by their forms.
std::string WorkingIdsText();

}  // namespace orb::zod
