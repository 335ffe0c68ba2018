#include "runtime/number_text.h"

#include <algorithm>
#include <cmath>

#include "runtime/decimal_digits.h"
#include "runtime/number_value.h"

namespace orb::runtime {
namespace {

constexpr int kFixedDigits = 7;

bool UsesFixedForm(int significant, int exponent) {
  if (exponent >= 0) return std::max(significant, exponent + 1) <= kFixedDigits;
  // Below 1 the digits after the point count, leading zeros included, and at most five
  // leading zeros are written out.
  return exponent >= -6 && (-exponent - 1) + significant <= kFixedDigits;
}

std::string FixedForm(const DecimalDigits& d) {
  const int s = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    std::string text(1, '.');
    text.append(static_cast<size_t>(-d.exponent - 1), '0');
    return text + d.digits;
  }
  const int whole = d.exponent + 1;
  if (s <= whole) return d.digits + std::string(whole - s, '0');
  return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

std::string ExponentForm(const DecimalDigits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) {
    text += '.';
    text += d.digits.substr(1);
  }
  const int magnitude = std::abs(d.exponent);
  text += d.exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

}  // namespace

std::string Str(float v) {
  if (std::isnan(v)) return " NaN";
  if (std::isinf(v)) return v < 0 ? "-Inf" : " Inf";
  if (v == 0) return " 0";
  const std::string sign = v < 0 ? "-" : " ";
  const DecimalDigits d = SingleDigits(std::fabs(v));
  const int s = static_cast<int>(d.digits.size());
  return sign + (UsesFixedForm(s, d.exponent) ? FixedForm(d) : ExponentForm(d));
}

std::string PrintNumber(float v) {
  return Str(v) + " ";
}

float AsWritten(float v) {
  return Val(Str(v));
}

}  // namespace orb::runtime
