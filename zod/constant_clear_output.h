// What `zod --constant` and `zod --clear-day` write: the page's lines as text, or its table as
// CSV (RFC 4180, CR LF line ends), one record per row of the page, with the page's digits.
#pragma once

#include <string>

#include "model/working_copies.h"
#include "zod/zod_settings.h"

namespace orb::zod {

// Text: the solar-constant page's lines. CSV: the header
// `quantity,unit,with_1353,with_1367,with_1361,1353_minus_1361,1353_minus_1361_percent,
// 1367_minus_1361,1367_minus_1361_percent`, then one record per row (the quantity as the page
// names it, "day horizontal" without its comma), totals in MJ/m2.
std::string SolarConstantOutput(const model::WorkingCopies& w, float Tilt, float SurfAz, bool csv);

// Text: the clear-day page's lines. CSV: the header `row,climate,tau_b,et_horizontal,
// beam_horizontal,diffuse_horizontal,global_horizontal,clearness_index,tilted_beam,
// tilted_sky_diffuse,tilted_ground_reflected,tilted_total`, then the four climate types' days
// (row "day"), the settings' Kt on report a's day (row "your_kt") and the hours of the settings'
// climate (row "hh:mm-hh:mm", solar time); energies in MJ/m2, an empty field where the page
// has none.
std::string ClearDayOutput(const model::WorkingCopies& w, float Tilt, const ZodSettings& s,
                           bool csv);

}  // namespace orb::zod
