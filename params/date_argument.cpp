#include "params/date_argument.h"

#include <cmath>
#include <optional>

#include "model/calendar.h"
#include "runtime/number_argument.h"

namespace orb::params {
namespace {

// One part of the date: a whole number within [lowest, highest], or the problem.
std::optional<int16_t> DatePart(std::string_view text, const char* part, int16_t lowest,
                                int16_t highest, std::string& problem) {
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  std::string wrong = number.problem;
  if (number.value) wrong = runtime::LimitProblem(text, *number.value, lowest, highest);
  if (wrong.empty() && *number.value != std::trunc(*number.value))
    wrong = runtime::Quoted(text) + " is not a whole number";
  if (!wrong.empty()) {
    problem = std::string(part) + " " + wrong;
    return std::nullopt;
  }
  return static_cast<int16_t>(*number.value);
}

}  // namespace

DateArgument ReadDateArgument(std::string_view text, const DateLimits& limits) {
  DateArgument date;
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) {
    date.problem = runtime::Quoted(text) + " is not a date MM/DD";
    return date;
  }
  const auto month = DatePart(text.substr(0, slash), "month", limits.month_lowest,
                              limits.month_highest, date.problem);
  if (!month) return date;
  const auto day =
      DatePart(text.substr(slash + 1), "day", limits.day_lowest, limits.day_highest, date.problem);
  if (!day) return date;
  if (model::DayNumber(*month, *day).rejected) {
    date.problem = runtime::Quoted(text) + ": no such day in this month";
    return date;
  }
  date.month = *month;
  date.day = *day;
  return date;
}

}  // namespace orb::params
