/*
 * Turns the arguments into one ZodCommand or one line naming a problem, and holds the help text.
 * ParseZodCommand walks the arguments once from left to right, checks each value as it reads it,
 * and notes the actions and options it met. ActionProblem then judges the line as a whole, because
 * an option may stand before the action it serves, and sets the action to run. Both stop at the
 * first problem, so a caller gets either a complete command or a message. The small readers share
 * one convention: an empty text means the value was taken.
 */
#include "zod/zod_command_line.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "program/option_value.h"
#include "runtime/number_argument.h"
#include "zod/year_error_graph.h"
#include "zod/zod_settings.h"

namespace orb::zod {
namespace {

// The options that serve --graph alone; ActionProblem refuses them beside another action.
bool IsPictureOption(std::string_view name) {
  return name == "--png" || name == "--svg" || name == "--scale";
}

// The options that take a value, beside the parameter overrides of the program layer.
bool TakesValue(std::string_view name) {
  // --graph and --working are actions as well, but they carry a name and so are read like options
  // with a value. The actions without a value are taken in ParseZodCommand before this is asked.
  return name == "--year" || name == "--param-file" || name == "--graph" || name == "--working" ||
         IsPictureOption(name) || IsGroundOption(name) || program::IsOverrideOption(name);
}

// --csv is the one known option without a value. A new option that takes a value goes into
// TakesValue and is then known here too, but it also needs its own branch in ParseZodCommand, or
// it ends up with the parameter overrides.
bool IsKnownOption(std::string_view name) {
  return name == "--csv" || TakesValue(name);
}

// A year of the precise sun: a whole number within the years it is offered for.
std::string ReadYear(std::string_view text, std::optional<int>& into) {
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  if (!number.value) return number.problem;
  // Tested before the range, so "1799.5" is told that it is not a whole year, not that it is too
  // early.
  if (std::trunc(*number.value) != *number.value) {
    return runtime::Quoted(text) + " is not a whole year";
  }
  // The limits leave out 0, which stands for the current year in zod.dft only; on the command line
  // the current year is had by leaving --year out.
  std::string outside = runtime::LimitProblem(text, *number.value, static_cast<float>(kFirstYear),
                                              static_cast<float>(kLastYear));
  if (!outside.empty()) return outside;
  into = static_cast<int>(*number.value);
  return {};
}

// One message covers every wrong value: "abc", "2.5", "0" and "9" are all told the range 1 to 8.
std::string ReadScale(std::string_view text, int& into) {
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  // The missing value must be tested first, since the tests after it read the number.
  if (!number.value || std::trunc(*number.value) != *number.value || *number.value < 1 ||
      *number.value > kMaxScale) {
    return runtime::Quoted(text) + " is not a whole number from 1 to " + std::to_string(kMaxScale);
  }
  into = static_cast<int>(*number.value);
  return {};
}

// Joins the table's names as "a, b, c" for both the refusal in ReadGraph and the help text, so a
// graph added to the table shows up in both.
std::string GraphNames() {
  std::string names;
  for (const YearGraphEntry& e : YearGraphEntries()) {
    if (!names.empty()) names += ", ";
    names += e.name;
  }
  return names;
}

std::string ReadGraph(std::string_view text, std::string& into) {
  if (!YearGraphNamed(text))
    return runtime::Quoted(text) + " is not a graph (" + GraphNames() + ")";
  into = std::string(text);
  return {};
}

// The checks that need the whole line: one action, and each option with the action it serves.
std::string ActionProblem(ZodCommand& command, const std::vector<std::string>& actions,
                          const std::vector<std::string>& given) {
  const auto has = [&](std::string_view name) {
    return std::find(given.begin(), given.end(), name) != given.end();
  };
  // Names the first two actions in the order typed; a third is not mentioned.
  if (actions.size() > 1) return actions[0] + " and " + actions[1] + ": one at a time";
  const GraphRequest& graph = command.graph;
  if (actions.empty()) {
    if (given.empty()) return {};  // nothing, or "--" alone: the lab on its screen
    // Options without an action: only the first one typed is answered, so "--scale 2 --year 1990"
    // hears about --scale. The last return is left for --param-file and the parameter overrides.
    const std::string& first = given.front();
    if (IsPictureOption(first)) return first + ": needs --graph";
    if (IsGroundOption(first)) return first + ": needs --ground-level";
    if (first == "--csv") return "--csv: needs --compare, --error-year, --constant or --clear-day";
    if (first == "--year") return "--year: needs --compare, --error-year or --graph";
    return first + ": needs --compare, --error-year, --graph, --constant or --clear-day";
  }
  // From here on there is exactly one action. An option that belongs to another is refused rather
  // than ignored: "--compare --png a.png" gives "--png: needs --graph".
  for (const std::string& option : given) {
    if (IsPictureOption(option) && actions[0] != "--graph") return option + ": needs --graph";
    if (IsGroundOption(option) && actions[0] != "--ground-level") {
      return option + ": needs --ground-level";
    }
  }
  if (actions[0] == "--compare") {
    command.action = ZodCommand::Action::kCompare;
  } else if (actions[0] == "--ground-level") {
    // Refused before the copying below, which hands over the CSV flag, the file and the overrides
    // but no year; the option would otherwise be dropped without a word.
    if (has("--year")) return "--year: not with --ground-level";
    // The options it shares with --compare are read once, into the compare request.
    command.ground.csv = command.compare.csv;
    command.ground.param_file = command.compare.param_file;
    command.ground.overrides = command.compare.overrides;
    command.action = ZodCommand::Action::kGroundLevel;
  } else if (actions[0] == "--constant" || actions[0] == "--clear-day") {
    // The year is the precise sun's, which these tables do not have.
    if (has("--year")) return "--year: not with " + actions[0];
    command.action =
        actions[0] == "--constant" ? ZodCommand::Action::kConstant : ZodCommand::Action::kClearDay;
  } else if (actions[0] == "--working") {
    // Text only; the year is the precise sun's pages'.
    if (has("--csv")) return "--csv: not with --working";
    // The name was only checked for being there; whether a working of that name exists is not
    // decided in this parser.
    command.action = ZodCommand::Action::kWorking;
  } else if (actions[0] == "--error-year") {
    // The year's errors are offered as CSV only, so the flag is demanded instead of assumed.
    if (!has("--csv")) return "--error-year: needs --csv";
    command.action = ZodCommand::Action::kErrorYear;
  } else {
    // Only --graph is left for this branch. A new action needs a branch of its own above, or it
    // would be treated as a graph.
    if (has("--csv")) return "--csv: needs --compare, --error-year, --constant or --clear-day";
    if (graph.png_path.empty() && graph.svg_path.empty()) return "--graph: needs --png or --svg";
    // Two empty paths were refused just above, so equal ones mean that both options were given the
    // same name, "-" twice included. The names are compared as written.
    if (graph.png_path == graph.svg_path) return "--png and --svg: the same file";
    command.action = ZodCommand::Action::kGraph;
  }
  return {};
}

}  // namespace

// The walk fills the command with values and the two lists with names; the action itself is set at
// the end, except for help and version, which return at once.
std::variant<ZodCommand, std::string> ParseZodCommand(const std::vector<std::string>& args) {
  ZodCommand command;
  std::vector<std::string> given;    // the options seen, for "given twice"
  std::vector<std::string> actions;  // the actions without a screen, as given
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Ends the walk on the spot: in "--help --bogus" the second argument is never looked at, while
    // "--bogus --help" is refused before the help is reached.
    if (!options_ended && (arg == "--help" || arg == "-h")) {
      command.action = ZodCommand::Action::kHelp;
      return command;
    }
    if (!options_ended && arg == "--version") {
      command.action = ZodCommand::Action::kVersion;
      return command;
    }
    // zod takes no plain arguments, so anything after "--" is refused below, a second "--"
    // included.
    if (arg == "--" && !options_ended) {
      options_ended = true;
      continue;
    }
    if (options_ended || !arg.starts_with("-"))
      return "unexpected argument " + runtime::Quoted(arg);
    // Without an equals sign this is npos, and substr then takes the whole argument as the name.
    // For "--year=1990" it is 6 and the name is "--year".
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    // These go past TakeOption, so a value and a repetition have to be refused here. They are
    // noted in actions only, not in given.
    if (name == "--compare" || name == "--error-year" || name == "--ground-level" ||
        name == "--constant" || name == "--clear-day") {
      if (equals != std::string::npos) return name + ": takes no value";
      if (std::find(actions.begin(), actions.end(), name) != actions.end()) {
        return name + ": given twice";
      }
      actions.push_back(name);
      continue;
    }
    // Quotes the argument as typed, with any value attached to it.
    if (!IsKnownOption(name)) return "unknown option " + runtime::Quoted(arg);
    // TakeOption gets i as well as the position of the equals sign, because a value after a blank
    // is the next argument and the loop must not read that one as an option.
    const program::OptionValue taken =
        program::TakeOption(args, i, equals, name, TakesValue(name), given);
    if (!taken.problem.empty()) return taken.problem;
    const std::string& value = taken.value;
    CompareRequest& request = command.compare;
    GraphRequest& graph = command.graph;
    std::string problem;
    if (IsGroundOption(name)) {
      // A problem from here is returned as it stands; those of the branches below get the option's
      // name put before them after the chain.
      if (const auto taken = TakeGroundOption(name, value, command.ground)) return *taken;
    } else if (name == "--csv") {
      // The shared options go into the compare request whatever the action is, since it may not
      // have been met yet.
      request.csv = true;
    } else if (name == "--year") {
      problem = ReadYear(value, request.year);
    } else if (name == "--param-file") {
      // The empty value is still stored on the next line, but the problem returns before the
      // command can be used.
      if (value.empty()) problem = "needs a file name";
      request.param_file = value;
    } else if (name == "--graph") {
      problem = ReadGraph(value, graph.name);
      // Noted even when the name was refused; the return after the chain comes before the list is
      // looked at.
      actions.push_back(name);
    } else if (name == "--working") {
      if (value.empty()) problem = "needs the name of a working";
      command.working = value;
      actions.push_back(name);
    } else if (name == "--png" || name == "--svg") {
      if (value.empty()) problem = "needs a file name";
      (name == "--png" ? graph.png_path : graph.svg_path) = value;
    } else if (name == "--scale") {
      problem = ReadScale(value, graph.scale);
    } else {
      // IsKnownOption has let through nothing else, so the name is one of the parameter overrides.
      problem = program::ReadOverrideOption(name, value, request.overrides);
    }
    // Makes the one line the user sees, such as --year: "1999.5" is not a whole year.
    if (!problem.empty()) return std::string(name).append(": ").append(problem);
  }
  std::string problem = ActionProblem(command, actions, given);
  if (!problem.empty()) return problem;
  return command;
}

// Only the usage and the graph names are drawn from the code. The scale's 1 to 8 and the years
// 1800 to 2200 are typed into the text and must be changed together with kMaxScale, kFirstYear and
// kLastYear.
std::string ZodHelpText() {
  return std::string(kZodUsage) +
         "\n\n"
         "ZOD, the teaching lab of ORB: the package's formulas side by side with modern and\n"
         "precise ones, and the working of every number. Started by ORB's \"zOd\" item or by\n"
         "hand, it reads the site, date and surface from orb.dft in the current folder and\n"
         "never writes it; its own settings (the year of the precise sun, the model choices)\n"
         "are in zod.dft beside it.\n"
         "\n"
         "  --compare        write the compare table to standard output, without a screen:\n"
         "                   per quantity the package's value as the calculator shows it,\n"
         "                   Spencer's series, the precise sun and the differences from it\n"
         "  --csv            the table as CSV: quantity,unit,package,spencer,precise,\n"
         "                   package_minus_precise,spencer_minus_precise; numbers in the\n"
         "                   row's unit (clock times in hours), the package's as orbexe --csv\n"
         "                   writes them, no value where the precise sun has none\n"
         "  --error-year     with --csv: the error over the year, one row a day: date, day\n"
         "                   number, the precise sun's declination (degree), equation of time\n"
         "                   (min), sunrise and sunset (clock hour), and the package's and\n"
         "                   Spencer's differences from them (degree, min); a time is empty\n"
         "                   on a day without sunrise\n"
         "  --graph NAME     one of the year's error graphs as a picture, without a screen:\n"
         "                   " +
         GraphNames() +
         "\n"
         "  --png FILE       its pixels as PNG, 640 x 350 (720 x 348 with ORB_ADAPTER=mono)\n"
         "  --svg FILE       the same picture as SVG (--png and --svg may be given together;\n"
         "                   a FILE of - is the standard output)\n"
         "  --scale N        the picture N times larger, 1 to 8\n"
         "  --ground-level   the Ground item's tables, without a screen: the day's\n"
         "                   diffuse fraction by four correlations, and the tilted plane\n"
         "                   hour by hour on the isotropic and the HDKR sky; --csv as CSV\n"
         "  --kt K           with --ground-level: the day's clearness index, 0 to 1\n"
         "                   (default: zod.dft's kt)\n"
         "  --ground MJ      a measured daily total at ground level, MJ/m2, for --kt\n"
         "  --rho R          the ground reflectance, 0 to 1 (default: zod.dft's rho)\n"
         "  --constant       write the solar-constant table: the day's and the months' E.T.\n"
         "                   totals with 1353, 1367 and 1361 W/m2 and their differences\n"
         "  --clear-day      write the clear-day table: Hottel's clear day for the four\n"
         "                   climate types and, by hours, for zod.dft's climate, altitude, Kt\n"
         "                   and ground reflectance (with --csv: their columns in man zod)\n"
         "  --working NAME   one row's working page as text: the formula, its inputs and\n"
         "                   steps, the result as the screen shows it, the source; NAME is\n"
         "                   the id a page's key line names (declination, sunrise, ...)\n"
         "  --year Y         the precise sun's year, 1800 to 2200 (default: zod.dft's, else\n"
         "                   this year)\n"
         "  --param-file F   the parameters from F instead of orb.dft\n"
         "  --lat, --lon, --std-lon, --date, --tilt, --azimuth, --dst\n"
         "                   a parameter over the file's, read and limited as orbexe reads it\n"
         "                   (see orbexe --help)\n"
         "  --help           this text\n"
         "  --version        the program's version\n"
         "\n"
         "Exit status: 0 done; 1 a file or standard output could not be written; 2 a bad\n"
         "option or value, or a parameter or settings file that cannot be read or is not right.\n"
         "\n"
         "Keys: the arrows or a hot letter mark an item, Enter opens it; Esc or Q leaves.\n"
         "Settings: ORB_ADAPTER, ORB_GRAPHICS, ORB_SNAPSHOTS and ORB_MOUSE as for orbexe.\n";
}

}  // namespace orb::zod
