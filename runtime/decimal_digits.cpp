#include "runtime/decimal_digits.h"

#include <charconv>
#include <string_view>

#include "runtime/float_chars.h"

namespace orb::runtime {
namespace {

constexpr int kSingleDigits = 7;

// Splits the scientific text "d.ddde+xx" into digits and exponent.
DecimalDigits FromScientific(std::string_view text) {
  DecimalDigits d;
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  std::string_view exp = text.substr(e + 1);
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.exponent = 0;
  return d;
}

}  // namespace

DecimalDigits SevenDigits(float magnitude) {
  return FromScientific(ScientificText(magnitude, kSingleDigits - 1));
}

DecimalDigits SingleDigits(float magnitude) {
  // The shortest digits that read back exactly.
  DecimalDigits shortest = FromScientific(ScientificText(magnitude, -1));
  if (static_cast<int>(shortest.digits.size()) <= kSingleDigits) return shortest;
  return SevenDigits(magnitude);
}

}  // namespace orb::runtime
