/*
 * Turns the settings into text and back, and carries that text to and from the file. On the way
 * in, LoadSettings passes the text to ReadSettingsText, which splits it into lines and has
 * TakeSetting check each name and value. On the way out, SaveSettings writes what SettingsText
 * makes. A new setting therefore needs both a branch in TakeSetting and a line in SettingsText.
 */
#include "zod/zod_settings.h"

#include <array>
#include <cmath>

#include "params/careful_save.h"
#include "platform/small_file_read.h"
#include "runtime/number_argument.h"
#include "runtime/program_end.h"

namespace orb::zod {
namespace {

// A settings file is a handful of short lines; anything much longer is not one.
constexpr size_t kMaxSettingsBytes = 4096;

// In the order of Climate, which starts at 1: entry 0 is kTropical. TakeSetting adds 1 to the
// index and ClimateName takes it off again.
constexpr std::array<std::string_view, 4> kClimateNames = {
    "tropical", "midlatitude summer", "subarctic summer", "midlatitude winter"};

// Dropping the CR here lets the reader split at LF alone and still take CR LF files. The result
// points into the text given.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A number within [lowest, highest], or the problem with it.
std::string TakeNumber(std::string_view text, float lowest, float highest, float* value) {
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  if (!number.value) return number.problem;
  if (std::string problem = runtime::LimitProblem(text, *number.value, lowest, highest);
      !problem.empty()) {
    return problem;
  }
  *value = *number.value;
  return {};
}

std::string TakeSetting(std::string_view name, std::string_view value, ZodSettings& s) {
  if (name == "year") {
    float year = 0;
    if (std::string problem = TakeNumber(value, 0, kLastYear, &year); !problem.empty()) {
      return problem;
    }
    // The range above had to start at 0, so the years 1 to 1799 are refused here: 0 passes, 1700
    // and 1990.5 do not.
    if (year != std::trunc(year) || (year != 0 && year < kFirstYear)) {
      return runtime::Quoted(value) + " is no year from " + std::to_string(kFirstYear) + " to " +
             std::to_string(kLastYear) + " (0 for this year)";
    }
    s.year = static_cast<int>(year);
    return {};
  }
  if (name == "sun") {
    if (value == "package") {
      s.sun = SunChoice::kPackage;
    } else if (value == "precise") {
      s.sun = SunChoice::kPrecise;
    } else {
      return runtime::Quoted(value) + " is neither \"package\" nor \"precise\"";
    }
    return {};
  }
  if (name == "altitude") return TakeNumber(value, 0, kHighestAltitude, &s.altitude);
  if (name == "climate") {
    for (size_t k = 0; k < kClimateNames.size(); ++k) {
      if (value == kClimateNames[k]) {
        s.climate = static_cast<Climate>(k + 1);
        return {};
      }
    }
    return runtime::Quoted(value) +
           " is no climate (tropical, midlatitude summer, subarctic summer, midlatitude winter)";
  }
  if (name == "kt") return TakeNumber(value, 0, 1, &s.Kt);
  if (name == "rho") return TakeNumber(value, 0, 1, &s.Rho);
  return runtime::Quoted(name) + " is no setting (year, sun, altitude, climate, kt, rho)";
}

}  // namespace

int YearOf(const ZodSettings& s, int this_year) {
  return s.year == 0 ? this_year : s.year;
}

// The index is not checked, so c must be one of the four named values.
std::string_view ClimateName(Climate c) {
  return kClimateNames[static_cast<size_t>(c) - 1];
}

std::string SettingsText(const ZodSettings& s) {
  std::string text;
  const auto line = [&](std::string_view name, std::string_view value) {
    text += name;
    text += '=';
    text += value;
    text += "\r\n";
  };
  line("year", std::to_string(s.year));
  line("sun", s.sun == SunChoice::kPackage ? "package" : "precise");
  line("altitude", runtime::NumberText(s.altitude));
  line("climate", ClimateName(s.climate));
  line("kt", runtime::NumberText(s.Kt));
  line("rho", runtime::NumberText(s.Rho));
  return text;
}

// Each line is applied to the defaults as it comes, so of two lines for one setting the later one
// holds.
SettingsReading ReadSettingsText(std::string_view text) {
  SettingsReading reading;
  int line_number = 0;
  while (!text.empty()) {
    // Blank lines are counted too, so the number in a message is the one an editor shows.
    ++line_number;
    const size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without LF leaves an empty rest, which ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    std::string problem;
    if (equals == std::string_view::npos) {
      problem = runtime::Quoted(line) + " is no \"name=value\" line";
    } else {
      // Split at the first equals sign, with blanks around it dropped: "kt = 0.4" reads like
      // "kt=0.4".
      problem = TakeSetting(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)),
                            reading.settings);
    }
    if (!problem.empty()) {
      // Half a file's settings would be a mix nobody chose: all defaults, and say why.
      return {ZodSettings{}, "line " + std::to_string(line_number) + ": " + problem};
    }
  }
  return reading;
}

SettingsReading LoadSettings(const std::string& path) {
  const platform::SmallFileRead file = platform::ReadSmallFile(path, kMaxSettingsBytes);
  switch (file.status) {
    case platform::SmallFileRead::Status::kMissing:
      return {};
    case platform::SmallFileRead::Status::kRefused:
      return {ZodSettings{}, file.problem};
    case platform::SmallFileRead::Status::kRead:
      break;
  }
  SettingsReading reading = ReadSettingsText(file.text);
  if (!reading.problem.empty()) reading.problem = path + ", " + reading.problem;
  return reading;
}

// Only a ProgramEnd is turned into a message; another exception passes through to the caller.
std::optional<std::string> SaveSettings(const std::string& path, const ZodSettings& s) {
  try {
    params::SaveTextCarefully(path, SettingsText(s));
  } catch (const runtime::ProgramEnd& failure) {
    return std::string(failure.what());
  }
  return std::nullopt;
}

}  // namespace orb::zod
