// Single parameters given on a command line (--lat, --lon, --std-lon, --date, --tilt,
// --azimuth, --dst), read alike by every program that runs without a screen from orb.dft, and
// put into a parameter set over what the file gave.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "params/param_set.h"

namespace orb::program {

// Single parameters given on the command line, each already inside its form's limits.
struct ParamOverrides {
  std::optional<float> Lat, Lloc, Lst, Month, Day, Tilt, SurfAz, DstOn;

  bool operator==(const ParamOverrides&) const = default;
};

// Puts the given parameters into p (the working copies are the caller's to make).
void ApplyOverrides(const ParamOverrides& overrides, params::ParamSet& p);

// The latitude of a run without a screen is one the Earth has. The form takes any number
// (its line has no limits), and keeps its own rule; here there is no one to see what a
// latitude of 100 degrees would make of the tables.
inline constexpr float kLatitudeLowest = -90.0f;
inline constexpr float kLatitudeHighest = 90.0f;

// Whether name ("--lat", ...) is one of the options above.
bool IsOverrideOption(std::string_view name);

// Reads the value of the override option name into overrides: a number within the main form's
// limits for its line (the latitude within kLatitudeLowest..kLatitudeHighest), a date MM/DD
// within the form's month and day limits that the calendar has, "on" or "off" for --dst (any
// case). Returns the problem without the option's name ("\"abc\" is not a number"), empty
// when the value was taken.
std::string ReadOverrideOption(std::string_view name, std::string_view value,
                               ParamOverrides& overrides);

// The problem of a parameter file's latitude outside kLatitudeLowest..kLatitudeHighest, naming
// the file: "orb.dft: the latitude 100 is out of range (-90 to 90)"; empty when inside.
std::string LatitudeProblem(const std::string& param_file, float Lat);

}  // namespace orb::program
