// zod without a screen: `--error-year --csv`, the day-by-day errors as CSV, and `--graph`, one
// of the year's error graphs drawn on a machine without a terminal and written to files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "model/working_copies.h"
#include "platform/machine.h"
#include "zod/year_errors.h"
#include "zod/zod_command_line.h"

namespace orb::zod {

// The CSV, RFC 4180 as orbexe's (CR LF after every record): a header line, then one row a day: date
// (YYYY-MM-DD), the package's day number, the precise sun's declination (degree), equation of time
// (minute), sunrise and sunset (clock hour with the day's daylight-saving hour of w), then for the
// package and for Spencer the differences from those (degree, minute, minute, minute). A time
// without a sunrise is empty.
std::string ErrorYearCsv(int year, const std::vector<YearErrorDay>& days,
                         const model::WorkingCopies& w);

// Runs command (kErrorYear or kGraph) on machine, whose clock gives the current year: reads
// orb.dft (or --param-file) and, without --year, zod.dft in the current folder, then writes the
// CSV to the standard output or the graph's files. Returns the exit status: 0 done, 1 a file or
// the standard output could not be written, 2 a parameter file or zod.dft that cannot be read
// (nothing written then). Messages go to errors, after "zod: ".
int RunZodBatch(platform::Machine& machine, const ZodCommand& command, FILE* errors);

}  // namespace orb::zod
