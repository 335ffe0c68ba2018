#include "program/param_overrides.h"

#include <cctype>
#include <cstdint>

#include "params/date_argument.h"
#include "program/main_form_limits.h"
#include "runtime/number_argument.h"

namespace orb::program {
namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// A number inside the limits into `into`, or the problem.
std::string Limited(std::string_view text, std::optional<float> lower, std::optional<float> upper,
                    std::optional<float>& into) {
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  if (!number.value) return number.problem;
  std::string outside = runtime::LimitProblem(text, *number.value, lower, upper);
  if (!outside.empty()) return outside;
  into = number.value;
  return {};
}

// A line of the main parameter form, within its limits.
std::string MainLine(std::string_view text, int line, std::optional<float>& into) {
  return Limited(text, MainFormLowest(line), MainFormHighest(line), into);
}

// MM/DD within the form's limits of month and day; the form lets 31 April through and the
// report then works on day 0, but here there is no one to show the error to and ask again,
// so a day the month does not have is refused at once.
std::string Date(std::string_view text, ParamOverrides& o) {
  const auto limit = [](std::optional<float> value) {
    return static_cast<int16_t>(value.value_or(0.0f));
  };
  const params::DateLimits limits{
      limit(MainFormLowest(kMonthLine)), limit(MainFormHighest(kMonthLine)),
      limit(MainFormLowest(kDayLine)), limit(MainFormHighest(kDayLine))};
  const params::DateArgument date = params::ReadDateArgument(text, limits);
  if (!date.problem.empty()) return date.problem;
  o.Month = date.month;
  o.Day = date.day;
  return {};
}

constexpr std::string_view kNames[] = {"--lat",  "--lon",     "--std-lon", "--date",
                                       "--tilt", "--azimuth", "--dst"};

}  // namespace

void ApplyOverrides(const ParamOverrides& overrides, params::ParamSet& p) {
  const auto put = [](const std::optional<float>& value, float& into) {
    if (value) into = *value;
  };
  put(overrides.Lat, p.Lat());
  put(overrides.Lloc, p.Lloc());
  put(overrides.Lst, p.Lst());
  put(overrides.Month, p.Month());
  put(overrides.Day, p.Day());
  put(overrides.Tilt, p.Tilt());
  put(overrides.SurfAz, p.SurfAz());
  put(overrides.DstOn, p.DstOn());
}

bool IsOverrideOption(std::string_view name) {
  for (const std::string_view n : kNames)
    if (n == name) return true;
  return false;
}

std::string ReadOverrideOption(std::string_view name, std::string_view value, ParamOverrides& o) {
  if (name == "--lat") return Limited(value, kLatitudeLowest, kLatitudeHighest, o.Lat);
  if (name == "--lon") return MainLine(value, kLongitudeLine, o.Lloc);
  if (name == "--std-lon") return MainLine(value, kStdLongitudeLine, o.Lst);
  if (name == "--tilt") return MainLine(value, kTiltLine, o.Tilt);
  if (name == "--azimuth") return MainLine(value, kAzimuthLine, o.SurfAz);
  if (name == "--date") return Date(value, o);
  if (name == "--dst") {
    const std::string word = Lowered(value);
    if (word != "on" && word != "off") return runtime::Quoted(value) + " is neither on nor off";
    o.DstOn = word == "on" ? 1.0f : 0.0f;
    return {};
  }
  return std::string(name) + " sets no parameter";
}

std::string LatitudeProblem(const std::string& param_file, float Lat) {
  if (Lat >= kLatitudeLowest && Lat <= kLatitudeHighest) return {};
  return param_file + ": the latitude " + runtime::NumberText(Lat) + " is out of range (" +
         runtime::NumberText(kLatitudeLowest) + " to " + runtime::NumberText(kLatitudeHighest) +
         ")";
}

}  // namespace orb::program
