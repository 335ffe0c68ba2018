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

namespace orb::calc {

enum class CommandKind { kInteractive, kHelp, kVersion, kInit, kReport };

// Single parameters given on the command line, each already inside its form's limits.
struct ParamOverrides {
  std::optional<float> Lat, Lloc, Lst, Month, Day, Tilt, SurfAz, DstOn;

  bool operator==(const ParamOverrides&) const = default;
};

// Puts the given parameters into p (the working copies are the report's to make).
void ApplyOverrides(const ParamOverrides& overrides, params::ParamSet& p);

// The latitude of a run without a screen is one the Earth has. The form takes any number
// (its line has no limits), and keeps its own rule; here there is no one to see what a
// latitude of 100 degrees would make of the tables.
inline constexpr float kLatitudeLowest = -90.0f;
inline constexpr float kLatitudeHighest = 90.0f;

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
