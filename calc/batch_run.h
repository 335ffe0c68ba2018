// A report run from the command line: the parameter file, the overrides, the sites, and the
// whole text of the tables, made before any of it is written, so that a problem found on the
// way leaves nothing half written.
#pragma once

#include <string>

#include "calc/batch_options.h"
#include "calc/site_list.h"

namespace orb::calc {

// The text of the report for the request. A parameter file or sites file that cannot be
// read or is not right, an unknown table, or a report that refuses its input, is thrown as
// BatchInputError with one line naming the problem.
std::string BatchReportText(const ReportRequest& request);

// The line (with --csv the small table) that names a site ahead of its tables; number is
// the site's place in the file, from 1.
std::string SiteHeading(const Site& site, int number, bool csv);

}  // namespace orb::calc
