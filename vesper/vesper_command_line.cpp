/*
 * Turns the argument list into a VesperCommand, or into one line saying what is wrong with it.
 * ParseVesperCommand goes through the arguments from left to right and hands a value to the reader
 * for its option; a reader fills its field and returns an empty string, or returns the problem and
 * leaves the field as it was. LineProblem runs after the last argument, because options come in
 * any order and some checks need several of them. ApplySceneOptions is a later step, which lays
 * the parsed options over a scene.
 */
#include "vesper/vesper_command_line.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "params/date_argument.h"
#include "program/option_value.h"
#include "runtime/number_argument.h"

namespace orb::vesper {
namespace {

using runtime::Quoted;

// The parser uses this both to know an option and to tell TakeOption that a value belongs to it. A
// new option with a value needs a line here and a branch in the parser: without the first it is
// refused as unknown, without the second it ends up stored as the --gif path.
bool TakesValue(std::string_view name) {
  return name == "--view" || name == "--date" || name == "--time" || name == "--year" ||
         name == "--sun" || name == "--param-file" || name == "--png" || name == "--svg" ||
         name == "--gif";
}

// A whole number within [lowest, highest], read as orbexe reads its numbers; the problem names
// the part ("hour \"25\" is out of range (0 to 23)").
std::string ReadWhole(std::string_view text, const char* part, int lowest, int highest, int& into) {
  // The steps below count on either a value or a problem coming back, since the value is read
  // wherever no problem was found.
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  std::string wrong = number.problem;
  if (number.value) {
    // The range comes before the test for a whole number, so an hour of 23.5 is reported as out of
    // range and 12.5 as not whole.
    wrong = runtime::LimitProblem(text, *number.value, static_cast<float>(lowest),
                                  static_cast<float>(highest));
  }
  // An empty problem here means that the value is there, so this order of the two conditions
  // matters.
  if (wrong.empty() && *number.value != std::trunc(*number.value)) {
    wrong = Quoted(text) + " is not a whole number";
  }
  // part is empty for --year, whose option name already says what the number is; the blank is then
  // left out too.
  if (!wrong.empty()) return std::string(part) + (*part != '\0' ? " " : "") + wrong;
  // The cast drops nothing: the value is whole and within two int limits by now.
  into = static_cast<int>(*number.value);
  return {};
}

// HH:MM of the site's clock, 00:00 to 23:59.
std::string ReadTime(std::string_view text, std::optional<double>& into) {
  const size_t colon = text.find(':');
  // Exactly one colon is wanted, so both "1230" and "12:30:00" stop here.
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
    return Quoted(text) + " is not a time HH:MM";
  }
  int hour = 0;
  int minute = 0;
  std::string problem = ReadWhole(text.substr(0, colon), "hour", 0, 23, hour);
  // The minute is read only after a good hour, so the message names the first part that is wrong.
  if (problem.empty()) problem = ReadWhole(text.substr(colon + 1), "minute", 0, 59, minute);
  if (!problem.empty()) return Quoted(text) + ": " + problem;
  // 13:45 becomes 13 * 60 + 45 = 825 minutes after midnight.
  into = hour * 60.0 + minute;
  return {};
}

// The match is exact, capitals included: "Sky" is refused.
std::string ReadView(std::string_view text, std::optional<VesperView>& into) {
  if (text == "sky") {
    into = VesperView::kSky;
  } else if (text == "gnomon") {
    into = VesperView::kGnomon;
  } else if (text == "year") {
    into = VesperView::kYear;
  } else {
    return Quoted(text) + " is not a view (sky, gnomon or year)";
  }
  return {};
}

// Without --sun the field stays empty, which lets ApplySceneOptions keep the source the scene
// already has.
std::string ReadSun(std::string_view text, std::optional<SunSource>& into) {
  if (text == "package") {
    into = SunSource::kPackage;
  } else if (text == "precise") {
    into = SunSource::kPrecise;
  } else {
    return Quoted(text) + " is not a sun (package or precise)";
  }
  return {};
}

// Month and day are set together or not at all, so a test of the month alone also answers for the
// day. Whether 29 February exists in the chosen year is left to LineProblem, as --year may still
// follow.
std::string ReadDate(std::string_view text, SceneOptions& into) {
  const params::DateArgument date = params::ReadDateArgument(text, params::DateLimits{});
  if (!date.problem.empty()) return date.problem;
  into.month = date.month;
  into.day = date.day;
  return {};
}

// The Gregorian rule: 2000 is a leap year, while 1800, 1900, 2100 and 2200 are not, though 4
// divides them.
bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The checks that need the whole line: what goes with an export, and the date in the year of
// the precise sun.
std::string LineProblem(const VesperCommand& command, const std::vector<std::string>& given) {
  // Asks whether an option was typed at all, which the command's fields alone do not always show.
  const auto has = [&](std::string_view name) {
    return std::find(given.begin(), given.end(), name) != given.end();
  };
  const SceneOptions& scene = command.scene;
  // An empty optional equals no value, so the check passes when --sun or --date was not given.
  // With the precise sun, 02/29 is refused for 2023 and accepted for 2024.
  if (scene.source == SunSource::kPrecise && scene.month == 2 && scene.day == 29 &&
      !IsLeapYear(scene.year)) {
    return "--date: 02/29 is not a day of " + std::to_string(scene.year) +
           " (the precise sun's year; --year Y gives another)";
  }
  // Each pair is compared once, as typed. An empty path means that the picture was not asked for,
  // so two empty ones are no clash; two of "-" are, as both would go to standard output.
  const std::vector<std::string> paths = {command.png_path, command.svg_path, command.gif_path};
  for (size_t a = 0; a < paths.size(); ++a) {
    for (size_t b = a + 1; b < paths.size(); ++b) {
      if (!paths[a].empty() && paths[a] == paths[b]) return "--png, --svg and --gif: the same file";
    }
  }
  // What follows concerns exports only; on the screen --loop, --date and --time go with every
  // view.
  if (command.action != VesperCommand::Action::kExport) return {};
  if (has("--loop")) return "--loop: not with an export (it is how the screen plays)";
  if (!command.gif_path.empty()) {
    // The animation runs through the day, or through the year at one clock time.
    const bool year = scene.view == VesperView::kYear;
    // A view that was not given counts as a day view here. The rule holds for the whole command,
    // so a --png beside the --gif does not make --date acceptable.
    if (year && scene.month) return "--date: not with --gif of the year view (it runs the year)";
    // This tests whether a time was given, not its value: --time 00:00 is refused as well.
    if (!year && scene.clock_minutes) {
      return "--time: not with --gif of the sky or gnomon view (it runs the day)";
    }
  }
  return {};
}

}  // namespace

// Fields without a value leave the scene as it is, so the caller's scene supplies the defaults.
// The date is taken only as a pair.
void ApplySceneOptions(const SceneOptions& options, VesperScene& scene) {
  if (options.view) scene.view = *options.view;
  if (options.month && options.day) {
    scene.month = *options.month;
    scene.day = *options.day;
  }
  if (options.clock_minutes) scene.clock_minutes = *options.clock_minutes;
  // The year has no unset state and is always copied. Options built without the parser must set
  // it, or the scene gets year 0.
  scene.year = options.year;
  if (options.source) scene.source = *options.source;
}

std::variant<VesperCommand, std::string> ParseVesperCommand(const std::vector<std::string>& args,
                                                            int this_year) {
  VesperCommand command;
  // Set before the loop so that a --year on the line replaces it.
  command.scene.year = this_year;
  std::vector<std::string> given;  // the options seen, for "given twice"
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--" ends the options; vesper takes nothing else, so whatever follows it is refused.
    if (options_ended || !arg.starts_with("-")) return "unexpected argument " + Quoted(arg);
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // Only long options are split at "=": "--view=sky" gives the name "--view", while "-h=x" stays
    // whole and is refused as unknown. With npos the substr below keeps the entire argument.
    const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    std::string name = arg.substr(0, equals);
    if (name == "-h") name = "--help";
    if (name == "--help" || name == "--version") {
      if (equals != std::string::npos) return name + ": takes no value";
      // The first of them answers; nothing else on the line matters then.
      command.action =
          name == "--help" ? VesperCommand::Action::kHelp : VesperCommand::Action::kVersion;
      // Arguments before this one have already been checked: "--view moon --help" still reports
      // the view.
      return command;
    }
    if (!TakesValue(name) && name != "--loop") return "unknown option " + Quoted(arg);
    // The value may be the rest of this argument or the next one. i goes along because a value in
    // the next argument must be stepped over, and the loop itself advances by one.
    const program::OptionValue taken =
        program::TakeOption(args, i, equals, name, TakesValue(name), given);
    if (!taken.problem.empty()) return taken.problem;
    const std::string& value = taken.value;
    SceneOptions& scene = command.scene;
    std::string problem;
    if (name == "--loop") {
      command.loop = true;
    } else if (name == "--view") {
      problem = ReadView(value, scene.view);
    } else if (name == "--date") {
      problem = ReadDate(value, scene);
    } else if (name == "--time") {
      problem = ReadTime(value, scene.clock_minutes);
    } else if (name == "--year") {
      // The limits are the constants the help text prints, so the two agree.
      problem = ReadWhole(value, "", kFirstYear, kLastYear, scene.year);
    } else if (name == "--sun") {
      problem = ReadSun(value, scene.source);
    } else if (value.empty()) {
      // Only the options naming a file get this far. "--png=" has to be refused, as an empty path
      // later reads as not asked for.
      problem = "needs a file name";
    } else if (name == "--param-file") {
      command.param_path = value;
    } else {
      (name == "--png"   ? command.png_path
       : name == "--svg" ? command.svg_path
                         : command.gif_path) = value;
      // One output file is enough to make the run an export, and several may be written in one
      // run; --param-file alone leaves it interactive.
      command.action = VesperCommand::Action::kExport;
    }
    if (!problem.empty()) return name.append(": ").append(problem);
  }
  // Only reached when each option was good by itself.
  std::string problem = LineProblem(command, given);
  if (!problem.empty()) return problem;
  return command;
}

// The leading std::string lets + join the literals that follow. The year limits come from the
// constants, but the other figures, such as the 10 minutes and 5 days a frame, are typed out and
// must be changed by hand along with the code.
std::string VesperHelpText() {
  return std::string(kVesperUsage) +
         "\n\n"
         "VESPER, the sun's path in motion: the sky seen from the site, a gnomon's shadow on\n"
         "the ground, and the sun at one clock time through the year, on the graphics screen\n"
         "of orbgraph. Started by ORB's item 8, by ZOD's VESPER item or by hand, it reads the\n"
         "site, date, daylight saving and surface from orb.dft in the current folder and never\n"
         "writes it.\n"
         "\n"
         "Views:\n"
         "  sky     the sky seen from the site looking up: the zenith at the centre, the\n"
         "          horizon at the rim, north up, east on the left and west on the right\n"
         "  gnomon  the ground round a vertical stick seen from above as a map: north up,\n"
         "          east on the right; the trace of the shadow's tip is cut where the sun\n"
         "          is below 5 degrees, the rings are 1 to 4 stick heights from its foot\n"
         "  year    the sun at one clock time every few days through the year (the\n"
         "          analemma), the day length and the noon altitude under it\n"
         "\n"
         "Options (\"--\" ends them; vesper takes nothing else):\n"
         "  --view V           the first view: sky (the default), gnomon or year\n"
         "  --date MM/DD       the day, instead of orb.dft's: month 1 to 12 and day 1 to 31, a\n"
         "                     day the month has (29 February in a leap --year only, with the\n"
         "                     precise sun)\n"
         "  --time HH:MM       the site's clock time, daylight saving included on the days it\n"
         "                     applies, 00:00 to 23:59\n"
         "  --year Y           the year of the precise sun and of the date keys, " +
         std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
         "\n"
         "                     (default: this year)\n"
         "  --sun S            package (the default): the package's formulas, as orbexe's\n"
         "                     reports have them; precise: Meeus's solar coordinates\n"
         "  --param-file FILE  the parameters, instead of \"orb.dft\" in the current folder\n"
         "                     (never written)\n"
         "  --loop             playing starts the day over at the end of its daylight\n"
         "  --png FILE         write the view's picture as PNG, 640 x 350 (720 x 348 with\n"
         "                     ORB_ADAPTER=mono), without a screen\n"
         "  --svg FILE         the same picture as SVG, 640 x 480 (720 x 540) like the 4:3\n"
         "                     monitor\n"
         "  --gif FILE         an animated GIF: the sky or gnomon view a frame every 10\n"
         "                     minutes from sunrise to sunset (the whole day where the sun\n"
         "                     neither rises nor sets), or the year view at --time a frame\n"
         "                     every 5 days through the year, the analemma building up\n"
         "                     from January to December; it loops (--png, --svg and --gif\n"
         "                     may be given together; a FILE of - is the standard output)\n"
         "  -h, --help         this text\n"
         "  --version          the version, the copyright and the licence\n"
         "\n"
         "Keys: Space play or pause; Left and Right ten minutes back and on, with Ctrl an\n"
         "hour (in the year view the marks' clock time); Up and Down a day; PgUp and PgDn a\n"
         "month; Home and End 21 June and 21 December, the solstices; E the next equinox;\n"
         "+ and - faster and slower; 1, 2 and 3 the views; N now (the computer's clock at\n"
         "the site, in its standard time); L loop the day or stop at its end; D the dates\n"
         "of the year view's marks; Esc or Q leaves.\n"
         "\n"
         "Settings (environment variables): ORB_ADAPTER, ORB_GRAPHICS, ORB_SNAPSHOTS,\n"
         "ORB_SNAPSHOT_ASPECT, ESCDELAY, ORB_MOUSE and TERM as for orbgraph; only ORB_ADAPTER\n"
         "matters to an export, which opens no terminal.\n"
         "\n"
         "Exit status: 0 done, 1 a file or standard output could not be written, 2 a bad option\n"
         "or parameter file (nothing written then).\n";
}

}  // namespace orb::vesper
