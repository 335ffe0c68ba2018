// The Ground item: a form for the day's clearness index, or a measured daily total in its place,
// and the ground reflectance (the settings are its defaults), and from it the day's diffuse
// fraction and the tilted plane hour by hour, each row opening its working.
#pragma once

#include <string>
#include <vector>

#include "ui/list_menu.h"
#include "zod/ground_day.h"
#include "zod/zod.h"

namespace orb::zod {

// The form's lines for the request: Kt, the measured total (0 for none), Rho, then the two
// tables and "Back".
ui::FormSpec GroundFormSpec(const GroundRequest& r);

// The exit lines of the form, numbered as FormResult::line gives them.
inline constexpr int kDiffuseFractionLine = 4;
inline constexpr int kTiltedHoursLine = 5;

// The request the form's values give (element 0 for line 1): a measured total of 0 is none.
GroundRequest GroundRequestFromForm(const std::vector<std::string>& values);

void GroundLevel(Zod& z);

}  // namespace orb::zod
