#include "runtime/number_argument.h"

#include "runtime/number_text.h"
#include "runtime/number_value.h"
#include "runtime/visible_text.h"

namespace orb::runtime {
namespace {

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::string Quoted(std::string_view text) {
  return "\"" + VisibleExcerpt(text, 40) + "\"";
}

std::string NumberText(float value) {
  std::string text = Str(value);
  if (text.starts_with(' ')) text.erase(0, 1);
  return text;
}

NumberArgument ReadNumberArgument(std::string_view text) {
  const NumberValue number = ParseNumber(text);
  if (!number.found || !OnlyBlanks(text.substr(number.length)))
    return {std::nullopt, Quoted(text) + " is not a number"};
  if (!number.fits_single) return {std::nullopt, Quoted(text) + " is beyond single precision"};
  return {number.single, {}};
}

std::string LimitProblem(std::string_view text, float value, std::optional<float> lower,
                         std::optional<float> upper) {
  const bool below = lower && value < *lower;
  const bool above = upper && value > *upper;
  if (!below && !above) return {};
  if (lower && upper)
    return Quoted(text) + " is out of range (" + NumberText(*lower) + " to " + NumberText(*upper) +
           ")";
  if (below) return Quoted(text) + " is below the minimum " + NumberText(*lower);
  return Quoted(text) + " is above the maximum " + NumberText(*upper);
}

}  // namespace orb::runtime
