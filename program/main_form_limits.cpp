/*
 * Finds a form line's bound by parsing the limit text afresh at each call.
 */
#include "program/main_form_limits.h"

#include <string_view>
#include <vector>

#include "ui/limit.h"

namespace orb::program {
namespace {

std::optional<float> LimitOfLine(std::string_view limits, int k) {
  const std::vector<ui::Limit> lines = ui::ParseLimits(limits);
  // Lines count from 1: k = 4 reads the fourth field, "12" in the upper limits. A k outside the
  // text has no bound.
  if (k < 1 || k > static_cast<int>(lines.size())) return std::nullopt;
  return lines[static_cast<size_t>(k - 1)].Bound();
}

}  // namespace

std::optional<float> MainFormLowest(int k) {
  return LimitOfLine(kMainFormMinLimits, k);
}

std::optional<float> MainFormHighest(int k) {
  return LimitOfLine(kMainFormMaxLimits, k);
}

}  // namespace orb::program
