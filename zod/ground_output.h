// zod --ground-level without a screen: the Ground item's two tables as the screen's text, or as
// CSV with one record per row and the page's digits; and the options that give the day's Kt, or
// a measured total in its place, and the reflectance, read as orbexe's report a reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "params/param_file.h"
#include "program/param_overrides.h"
#include "zod/ground_day.h"

namespace orb::zod {

// What the command line gives; Kt and Rho left out come from zod.dft, as on the screen.
struct GroundOptions {
  std::optional<float> Kt, measuredMJ, Rho;
  bool csv = false;
  std::string param_file = params::kParamFileName;
  program::ParamOverrides overrides;  // over the file's parameters

  bool operator==(const GroundOptions&) const = default;
};

// Whether option is one of --kt, --ground and --rho.
bool IsGroundOption(std::string_view option);

// Takes the value of --kt (0 to 1), --ground (a measured daily total, MJ/m2, 0 or more) or --rho
// (0 to 1) into o; the problem as "--kt: \"2\" is out of range (0 to 1)" when it cannot, and
// "--ground: not with --kt (the clearness index is computed from it)" for both, as orbexe says.
std::optional<std::string> TakeGroundOption(std::string_view option, std::string_view value,
                                            GroundOptions& o);

// zod --ground-level: the tables for the options' parameter file with its overrides and the
// settings file at settings_path (a missing one gives the defaults), or the one line that says
// why not: a file that cannot be read, a latitude off the Earth, a date the calendar rejects, a
// measured total above the E.T. total.
struct GroundBatch {
  std::string text;
  std::string problem;
};
GroundBatch GroundLevelBatch(const GroundOptions& o, const std::string& settings_path);

// The diffuse-fraction table, then the tilted plane's hours: as text, the pages' lines with a
// blank line between them; as CSV, CR LF ended, a header per table and a blank line between.
std::string GroundOutput(const GroundDay& g, bool csv);

}  // namespace orb::zod
