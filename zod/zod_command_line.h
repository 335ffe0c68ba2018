// zod's command line. Without arguments it is the lab on its screen; --help and --version
// answer and end; --compare writes the compare table, --error-year --csv the year's errors day
// by day, --graph one of the year's error graphs as a picture, --ground-level the Ground
// item's tables, and --constant and --clear-day the solar-constant and clear-day tables, each
// without a screen.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "params/param_file.h"
#include "program/param_overrides.h"
#include "zod/ground_output.h"

namespace orb::zod {

inline constexpr const char* kZodUsage =
    "usage: zod [--help] [--version]\n"
    "       zod --compare [--csv] [--year Y] [--param-file F] [--lat DEG] [--lon DEG]\n"
    "           [--std-lon DEG] [--date MM/DD] [--tilt DEG] [--azimuth DEG] [--dst on|off]\n"
    "       zod --error-year --csv [--year Y] [--param-file F] [--lat DEG] ...\n"
    "       zod --graph NAME [--png FILE] [--svg FILE] [--scale N] [--year Y]\n"
    "           [--param-file F] [--lat DEG] ...\n"
    "       zod --ground-level [--csv] [--kt K | --ground MJ] [--rho R]\n"
    "           [--param-file F] [--lat DEG] ...\n"
    "       zod --constant | --clear-day [--csv] [--param-file F] [--lat DEG] ...\n"
    "       zod --working NAME [--year Y] [--param-file F] [--lat DEG] ...";

inline constexpr int kMaxScale = 8;

// What a run without a screen is asked for: the year, the parameters and the parameters given
// over them. --compare, --error-year and --graph take them alike; --constant and --clear-day
// take them but the year.
struct CompareRequest {
  bool csv = false;
  std::optional<int> year;  // none: the settings' year, else this year
  std::string param_file = params::kParamFileName;
  program::ParamOverrides overrides;

  bool operator==(const CompareRequest&) const = default;
};

// What --graph is asked for.
struct GraphRequest {
  std::string name;      // one of the year's error graphs (zod/year_error_graph.h)
  std::string png_path;  // empty: no PNG
  std::string svg_path;  // empty: no SVG
  int scale = 1;

  bool operator==(const GraphRequest&) const = default;
};

struct ZodCommand {
  enum class Action {
    kInteractive,
    kHelp,
    kVersion,
    kCompare,
    kErrorYear,
    kGraph,
    kGroundLevel,
    kConstant,
    kClearDay,
    kWorking
  };
  Action action = Action::kInteractive;
  CompareRequest compare;  // for kCompare, kErrorYear, kGraph, kConstant, kClearDay, kWorking
  GraphRequest graph;      // for kGraph
  GroundOptions ground;    // for kGroundLevel
  std::string working;     // for kWorking: the page's id
};

// The command for the arguments after the program's name, or the one line that names what is
// wrong with them. An option's value follows it after a blank or an equals sign.
std::variant<ZodCommand, std::string> ParseZodCommand(const std::vector<std::string>& args);

// What --help prints.
std::string ZodHelpText();

}  // namespace orb::zod
