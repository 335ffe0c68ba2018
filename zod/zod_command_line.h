// zod's command line. Without arguments it is the lab on its screen; --help and --version
// answer and end; --compare writes the compare table without a screen.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "params/param_file.h"
#include "program/param_overrides.h"

namespace orb::zod {

inline constexpr const char* kZodUsage =
    "usage: zod [--help] [--version]\n"
    "       zod --compare [--csv] [--year Y] [--param-file F] [--lat DEG] [--lon DEG]\n"
    "           [--std-lon DEG] [--date MM/DD] [--tilt DEG] [--azimuth DEG] [--dst on|off]";

// What `zod --compare` is asked for.
struct CompareRequest {
  bool csv = false;
  std::optional<int> year;  // none: the settings' year, else this year
  std::string param_file = params::kParamFileName;
  program::ParamOverrides overrides;

  bool operator==(const CompareRequest&) const = default;
};

struct ZodCommand {
  enum class Action { kInteractive, kHelp, kVersion, kCompare };
  Action action = Action::kInteractive;
  CompareRequest compare;  // for kCompare
};

// The command for the arguments after the program's name, or the one line that names what is
// wrong with them. An option's value follows it after a blank or an equals sign.
std::variant<ZodCommand, std::string> ParseZodCommand(const std::vector<std::string>& args);

// What --help prints.
std::string ZodHelpText();

}  // namespace orb::zod
