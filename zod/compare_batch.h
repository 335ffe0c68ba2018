// `zod --compare`: the compare table without a screen, as text or CSV.
#pragma once

#include <string>

#include "zod/zod_command_line.h"

namespace orb::zod {

struct CompareOutput {
  std::string text;     // what goes to standard output
  std::string problem;  // empty when the table was made; else one line naming what is wrong
};

// The table for the request: the parameters of its file with its overrides, the precise sun
// for its year, else the year of the settings file at settings_path, else this_year. A
// parameter file that cannot be read, a latitude off the Earth, a date the calendar rejects or
// a settings file it cannot take (where the year comes from it) gives the problem.
CompareOutput CompareOutputFor(const CompareRequest& request, const std::string& settings_path,
                               int this_year);

}  // namespace orb::zod
