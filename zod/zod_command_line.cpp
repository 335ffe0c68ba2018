#include "zod/zod_command_line.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "runtime/number_argument.h"
#include "zod/zod_settings.h"

namespace orb::zod {
namespace {

// The options that take a value, beside the parameter overrides of the program layer.
bool TakesValue(std::string_view name) {
  return name == "--year" || name == "--param-file" || program::IsOverrideOption(name);
}

bool IsCompareOption(std::string_view name) {
  return name == "--csv" || TakesValue(name);
}

// A year of the precise sun: a whole number within the years it is offered for.
std::string ReadYear(std::string_view text, std::optional<int>& into) {
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  if (!number.value) return number.problem;
  if (std::trunc(*number.value) != *number.value) {
    return runtime::Quoted(text) + " is not a whole year";
  }
  std::string outside = runtime::LimitProblem(text, *number.value, static_cast<float>(kFirstYear),
                                              static_cast<float>(kLastYear));
  if (!outside.empty()) return outside;
  into = static_cast<int>(*number.value);
  return {};
}

}  // namespace

std::variant<ZodCommand, std::string> ParseZodCommand(const std::vector<std::string>& args) {
  ZodCommand command;
  std::vector<std::string> given;  // the compare options seen, for "given twice"
  bool compare = false;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!options_ended && (arg == "--help" || arg == "-h")) {
      command.action = ZodCommand::Action::kHelp;
      return command;
    }
    if (!options_ended && arg == "--version") {
      command.action = ZodCommand::Action::kVersion;
      return command;
    }
    if (arg == "--" && !options_ended) {
      options_ended = true;
      continue;
    }
    if (options_ended || !arg.starts_with("-"))
      return "unexpected argument " + runtime::Quoted(arg);
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name == "--compare") {
      if (equals != std::string::npos) return name + ": takes no value";
      if (compare) return name + ": given twice";
      compare = true;
      continue;
    }
    if (!IsCompareOption(name)) return "unknown option " + runtime::Quoted(arg);
    if (std::find(given.begin(), given.end(), name) != given.end()) return name + ": given twice";
    given.push_back(name);
    std::string value;
    if (!TakesValue(name)) {
      if (equals != std::string::npos) return name + ": takes no value";
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return name + ": needs a value";
    }
    CompareRequest& request = command.compare;
    std::string problem;
    if (name == "--csv") {
      request.csv = true;
    } else if (name == "--year") {
      problem = ReadYear(value, request.year);
    } else if (name == "--param-file") {
      if (value.empty()) problem = "needs a file name";
      request.param_file = value;
    } else {
      problem = program::ReadOverrideOption(name, value, request.overrides);
    }
    if (!problem.empty()) return name + ": " + problem;
  }
  if (!given.empty() && !compare) return given.front() + ": needs --compare";
  if (compare) command.action = ZodCommand::Action::kCompare;
  return command;
}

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
         "  --year Y         the precise sun's year, 1800 to 2200 (default: zod.dft's, else\n"
         "                   this year)\n"
         "  --param-file F   the parameters from F instead of orb.dft\n"
         "  --lat, --lon, --std-lon, --date, --tilt, --azimuth, --dst\n"
         "                   a parameter over the file's, read and limited as orbexe reads it\n"
         "                   (see orbexe --help)\n"
         "  --help           this text\n"
         "  --version        the program's version\n"
         "\n"
         "Exit status: 0 done; 1 standard output could not be written; 2 a bad option or\n"
         "value, or a parameter or settings file that cannot be read or is not right.\n"
         "\n"
         "Keys: the arrows or a hot letter mark an item, Enter opens it; Esc or Q leaves.\n"
         "Settings: ORB_ADAPTER, ORB_GRAPHICS, ORB_SNAPSHOTS and ORB_MOUSE as for orbexe.\n";
}

}  // namespace orb::zod
