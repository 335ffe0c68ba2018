/*
 * Splits a text of "@"-closed fields into limits, the first character of each field picking its
 * kind.
 */
#include "ui/limit.h"

#include "runtime/number_value.h"

namespace orb::ui {

Limit Limit::Parse(std::string_view field) {
  Limit limit;
  limit.text = std::string(field);
  if (field.starts_with('X')) return limit;
  if (field.starts_with('!')) {
    limit.kind = Kind::kAnswers;
    return limit;
  }
  limit.kind = Kind::kBound;
  limit.bound = runtime::Val(limit.text);
  return limit;
}

std::optional<float> Limit::Bound() const {
  if (kind != Kind::kBound) return std::nullopt;
  return bound;
}

std::vector<Limit> ParseLimits(std::string_view fields) {
  std::vector<Limit> limits;
  while (!fields.empty()) {
    const size_t end = fields.find('@');
    limits.push_back(Limit::Parse(fields.substr(0, end)));
    // A last field without "@" takes the rest; "X@12@" gives two limits, as nothing follows the
    // final "@".
    fields.remove_prefix(end == std::string_view::npos ? fields.size() : end + 1);
  }
  return limits;
}

}  // namespace orb::ui
