// vesper's command line. Without an export it is the moving picture on the screen, started at
// the view, date, time, year and sun given (ZOD's item passes its year and sun this way); with
// --png, --svg or --gif it writes the picture, or the animation of the day or the year, without
// a screen and ends; --help and --version answer and end.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "params/param_file.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

inline constexpr const char* kVesperUsage =
    "usage: vesper [--view sky|gnomon|year] [--date MM/DD] [--time HH:MM] [--year Y]\n"
    "              [--sun package|precise] [--param-file FILE] [--loop]\n"
    "       vesper [--view ...] [--date MM/DD] [--time HH:MM] [--year Y] [--sun ...]\n"
    "              [--param-file FILE] --png FILE | --svg FILE | --gif FILE\n"
    "       vesper --help | --version";

// The years the precise sun is offered for, as in ZOD: Meeus's coordinates hold to their
// stated accuracy over them.
inline constexpr int kFirstYear = 1800;
inline constexpr int kLastYear = 2200;

// What the command line sets of the first scene; what it leaves unset comes from orb.dft (the
// date) or from the program's own start (the view, the time, the sun).
struct SceneOptions {
  std::optional<VesperView> view;
  std::optional<int> month;  // with day
  std::optional<int> day;
  std::optional<double> clock_minutes;  // the site's clock, minutes after midnight
  int year = 0;                         // --year, else the year the parser was given
  std::optional<SunSource> source;

  bool operator==(const SceneOptions&) const = default;
};

// Puts the options given into scene.
void ApplySceneOptions(const SceneOptions& options, VesperScene& scene);

struct VesperCommand {
  enum class Action { kInteractive, kHelp, kVersion, kExport };
  Action action = Action::kInteractive;
  SceneOptions scene;
  std::string param_path = params::kParamFileName;
  bool loop = false;     // --loop: playing starts the day over at its end
  std::string png_path;  // for kExport, each empty when not asked for
  std::string svg_path;
  std::string gif_path;

  bool operator==(const VesperCommand&) const = default;
};

// The command for the arguments after the program's name, or the one line that says what is
// wrong with them ("--time: \"25:00\": hour \"25\" is out of range (0 to 23)"). An option's
// value follows it after a blank or an equals sign. this_year is the year of a run without
// --year; a date is one the package's calendar has (29 February too), but with the precise sun
// 29 February only in a leap year.
std::variant<VesperCommand, std::string> ParseVesperCommand(const std::vector<std::string>& args,
                                                            int this_year);

// What --help prints: the usage, the options, the keys and the settings read.
std::string VesperHelpText();

}  // namespace orb::vesper
