/*
 * Turns the command line into a CommandLine, or into one line naming the first problem found.
 * Parser walks the arguments once: it looks each option up in kOptions, notes it in given_ and
 * lets Take check the value and store it in request_. Rules between options wait for Finish, after
 * the last argument, so the options may come in any order. A bad value is therefore reported ahead
 * of a bad combination.
 */
#include "calc/batch_options.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "program/param_overrides.h"
#include "runtime/number_argument.h"

namespace orb::calc {
namespace {

enum class Option {
  kHelp,
  kVersion,
  kInit,
  kReport,
  kParamFile,
  kLat,
  kLon,
  kStdLon,
  kDate,
  kTilt,
  kAzimuth,
  kDst,
  kKt,
  kGround,
  kRho,
  kCsv,
  kTable,
  kSites,
};

struct OptionName {
  std::string_view name;
  Option option;
  // When true, the value follows "=" or is the next argument; when false, an "=" is refused.
  bool takes_value;
};

constexpr OptionName kOptions[] = {
    {"--help", Option::kHelp, false},
    {"--version", Option::kVersion, false},
    {"--init", Option::kInit, false},
    {"--report", Option::kReport, true},
    {"--param-file", Option::kParamFile, true},
    {"--lat", Option::kLat, true},
    {"--lon", Option::kLon, true},
    {"--std-lon", Option::kStdLon, true},
    {"--date", Option::kDate, true},
    {"--tilt", Option::kTilt, true},
    {"--azimuth", Option::kAzimuth, true},
    {"--dst", Option::kDst, true},
    {"--kt", Option::kKt, true},
    {"--ground", Option::kGround, true},
    {"--rho", Option::kRho, true},
    {"--csv", Option::kCsv, false},
    {"--table", Option::kTable, true},
    {"--sites", Option::kSites, true},
};

// Matches the whole name, letter case included; nullptr means no such option. The pointer is into
// the constant table, so it stays valid.
const OptionName* FindOption(std::string_view name) {
  for (const OptionName& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, and a plain char may be negative.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// Reads the command line option by option; the first problem stops it.
class Parser {
 public:
  std::variant<CommandLine, std::string> Parse(std::span<const std::string_view> args) {
    bool options_ended = false;
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string_view arg = args[i];
      // "--" ends the options; orbexe takes nothing else, so whatever follows it is refused.
      if (options_ended)
        return runtime::Quoted(arg) + ": not an option (orbexe takes options only)";
      if (arg == "--") {
        options_ended = true;
        continue;
      }
      // -h is the short form of --help, as most programs take it.
      if (arg == "-h") return CommandLine{CommandKind::kHelp, {}};
      if (!arg.starts_with("--")) {
        return arg.starts_with('-')
                   ? runtime::Quoted(arg) + ": no such option"
                   : runtime::Quoted(arg) + ": not an option (orbexe takes options only)";
      }
      // Splits at the first "=": --param-file=a=b gives the name --param-file and the value a=b.
      // Without one, equals is npos and substr takes the whole argument as the name.
      const size_t equals = arg.find('=');
      const std::string_view name = arg.substr(0, equals);
      const OptionName* option = FindOption(name);
      if (option == nullptr) return std::string(name) + ": no such option";
      std::string_view value;
      if (option->takes_value) {
        if (equals != std::string_view::npos) {
          value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
          // The next argument is taken whatever it starts with, so that --lat -33.9 can give a
          // negative number; ++i keeps the loop from reading it again as an option.
          value = args[++i];
        } else {
          return std::string(name) + ": needs a value";
        }
      } else if (equals != std::string_view::npos) {
        return std::string(name) + ": takes no value";
      }
      // Returned before Seen and Finish have their say, so --csv --help gives the help although
      // --csv alone needs --report. A problem in an earlier argument still comes first.
      if (option->option == Option::kHelp) return CommandLine{CommandKind::kHelp, {}};
      if (option->option == Option::kVersion) return CommandLine{CommandKind::kVersion, {}};
      // Looked up before the push_back below, or each option would find itself and count as given
      // twice.
      if (Seen(option->option)) return std::string(name) + ": given twice";
      given_.push_back(*option);
      if (!Take(option->option, name, value)) return std::string(name) + ": " + problem_;
    }
    return Finish();
  }

 private:
  bool Seen(Option o) const {
    return std::any_of(given_.begin(), given_.end(), [o](const auto& g) { return g.option == o; });
  }

  // Keeps the problem for Parse, which puts the option's name before it, and returns false so that
  // a check can end with return Fail(...).
  bool Fail(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }

  // A number inside the limits, or false with the problem.
  bool Limited(std::string_view text, std::optional<float> lower, std::optional<float> upper,
               std::optional<float>& into) {
    const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
    if (!number.value) return Fail(number.problem);
    // An empty text means the number is within the limits. The target is set after both checks, so
    // a refused value leaves it as it was.
    const std::string outside = runtime::LimitProblem(text, *number.value, lower, upper);
    if (!outside.empty()) return Fail(outside);
    into = number.value;
    return true;
  }

  bool Take(Option option, std::string_view name, std::string_view value) {
    switch (option) {
      case Option::kInit:
        return true;
      case Option::kCsv:
        request_.csv = true;
        return true;
      case Option::kReport: {
        const std::string letter = Lowered(value);
        // --report A is lowered to a and accepted; an empty value or ab fails on its length.
        if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'd')
          return Fail(runtime::Quoted(value) + " is no report (a, b, c or d)");
        request_.report = letter[0];
        return true;
      }
      case Option::kParamFile:
        if (value.empty()) return Fail("needs a file name");
        request_.param_file = value;
        return true;
      case Option::kSites:
        if (value.empty()) return Fail("needs a file name");
        request_.sites_file = value;
        return true;
      case Option::kTable:
        if (value.empty()) return Fail("needs a table name");
        request_.table = value;
        return true;
      case Option::kLat:
      case Option::kLon:
      case Option::kStdLon:
      case Option::kTilt:
      case Option::kAzimuth:
      case Option::kDate:
      case Option::kDst: {
        std::string problem = program::ReadOverrideOption(name, value, request_.overrides);
        // An empty problem gives true at once; otherwise Fail stores it and gives false.
        return problem.empty() || Fail(std::move(problem));
      }
      case Option::kKt:
        return Limited(value, kFractionLowest, kFractionHighest, request_.Kt);
      case Option::kRho:
        return Limited(value, kFractionLowest, kFractionHighest, request_.Rho);
      case Option::kGround:
        // No upper limit here: the highest total that can be accepted depends on the day's H0, so
        // BatchGroundAnswers checks the clearness index that comes of it.
        return Limited(value, 0.0f, std::nullopt, request_.GroundMJ);
      case Option::kHelp:
      case Option::kVersion:
        break;
    }
    return true;
  }

  std::variant<CommandLine, std::string> Finish() {
    if (given_.empty()) return CommandLine{};
    // Needs an option that Seen has found, since the iterator is dereferenced straight away.
    const auto name_of = [this](Option o) {
      return std::find_if(given_.begin(), given_.end(),
                          [o](const auto& g) { return g.option == o; })
          ->name;
    };
    if (Seen(Option::kInit)) {
      for (const OptionName& g : given_)
        if (g.option != Option::kInit) return std::string(g.name) + ": not with --init";
      return CommandLine{CommandKind::kInit, {}};
    }
    // given_ keeps the order of the line, so --csv --lat 40 is answered with "--csv: needs
    // --report".
    if (!Seen(Option::kReport)) return std::string(given_.front().name) + ": needs --report";
    for (const Option ground : {Option::kKt, Option::kGround, Option::kRho}) {
      if (Seen(ground) && request_.report != 'a')
        return std::string(name_of(ground)) + ": only for report a";
    }
    if (Seen(Option::kKt) && Seen(Option::kGround))
      return "--ground: not with --kt (the clearness index is computed from it)";
    if (Seen(Option::kSites)) {
      for (const Option site : {Option::kLat, Option::kLon, Option::kStdLon}) {
        if (Seen(site))
          return std::string(name_of(site)) + ": not with --sites (each row gives its own)";
      }
    }
    return CommandLine{CommandKind::kReport, request_};
  }

  std::vector<OptionName> given_;
  ReportRequest request_;
  std::string problem_;
};

}  // namespace

std::variant<CommandLine, std::string> ParseCommandLine(std::span<const std::string_view> args) {
  return Parser().Parse(args);
}

}  // namespace orb::calc
