// The tables of Run item b: every day of the working month, the sun's times, then the daily
// E.T. radiation on the horizontal plane with the month's sum and average.
#pragma once

#include "calc/report_table.h"
#include "model/working_copies.h"

namespace orb::calc {

// "sun-times": the coordinates line, the head and one row per day of the month w.MonthW
// (February with 28 days).
ReportTable SunTimesTable(const model::WorkingCopies& w);

// "radiation", the coordinates line, the boxed head, one row per day and the closing rule,
// then "month-sums", the month's sum and average below it. The horizontal plane is taken
// through the working copies: afterwards w.TiltW is 0 and w.AzW is SurfAz.
ReportTables RadiationTables(model::WorkingCopies& w, float SurfAz);

}  // namespace orb::calc
