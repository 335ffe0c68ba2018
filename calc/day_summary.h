// The day summary that opens the hourly reports: site, date, declination, E.T. radiation and
// the sun's times, boxed below the Run menu.
#pragma once

#include "calc/report_table.h"
#include "model/solar_day.h"
#include "model/working_copies.h"
#include "ui/ui.h"

namespace orb::calc {

// Rows 9-21 of the summary from column 7, box and texts together, for the day in d (after
// SunDay): the table "day", one record.
ReportTable DaySummaryTable(const model::WorkingCopies& w, const model::SolarDay& d);

// Takes the day number of the working date (a date the calendar rejects is reported and
// gives day 0), computes the day with SunDay into d, shows the summary in rows 9-21 and
// waits at " Press Enter to continue".
void DaySummary(ui::Ui& ui, const model::WorkingCopies& w, model::SolarDay& d);

}  // namespace orb::calc
