// orbexe's command line: no options for the calculator on its screen, or one of --help,
// --version, --init, or --report with the options that override parameters for it. Reading
// it touches nothing: the result says what to do, or what is wrong with the line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "params/param_file.h"
#include "params/param_set.h"
#include "program/param_overrides.h"

namespace orb::calc {

enum class CommandKind { kInteractive, kHelp, kVersion, kInit, kReport };

// The parameters a report takes from the command line, and their limits, are the shared
// program layer's, as zod reads the same options.
using program::ApplyOverrides;
using program::kLatitudeHighest;
using program::kLatitudeLowest;
using program::ParamOverrides;

// The clearness index and the reflectance take 0 to 1, as the ground-level questions do.
inline constexpr float kFractionLowest = 0.0f;
inline constexpr float kFractionHighest = 1.0f;

struct ReportRequest {
  char report = 'd';  // a, b, c or d, as on the Run menu
  bool csv = false;
  std::string table;  // one table of the report by its name; empty for all of them
  // Report a only: the day's clearness index, or the measured daily total at ground level
  // (MJ/m2) it is computed from; and the ground reflectance.
  std::optional<float> Kt, GroundMJ, Rho;
  std::string param_file = params::kParamFileName;
  std::string sites_file;  // empty: the one site of the parameter file
  ParamOverrides overrides;

  bool operator==(const ReportRequest&) const = default;
};

struct CommandLine {
  CommandKind kind = CommandKind::kInteractive;
  ReportRequest report;  // for kReport
};

// The problem, as "--lat: \"abc\" is not a number", or what to do. --help and --version
// answer at once, whatever follows them; "--" ends the options (a line of "--" alone is the
// calculator on its screen).
std::variant<CommandLine, std::string> ParseCommandLine(std::span<const std::string_view> args);

}  // namespace orb::calc
