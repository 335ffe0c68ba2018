#include "runtime/number_value.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/float_chars.h"

namespace orb::runtime {
namespace {

// Written exponents beyond this are held saturated: far out of every range, and far from
// anything the digit counts of a text can make up for.
constexpr int64_t kExponentLimit = 1'000'000'000'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The numeric prefix taken apart: ReadDecimal wants neither "+" nor a D exponent, and an
// exponent with thousands of digits is better reduced before it gets there.
struct NumberPrefix {
  bool found = false;
  size_t end = 0;
  bool negative = false;
  std::string mantissa;  // digits and point as written
  int64_t exponent = 0;
  // Decimal position of the first nonzero digit: value ~ 10^(order - 1); tells an overflow
  // from an underflow when ReadDecimal reports the range exceeded.
  int64_t order = 0;
  bool all_zero = true;
};

NumberPrefix ScanPrefix(std::string_view t) {
  NumberPrefix p;
  size_t i = 0;
  while (i < t.size() && IsBlank(t[i])) ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    p.negative = t[i] == '-';
    ++i;
  }
  const size_t mantissa_start = i;
  int64_t whole_digits = 0;
  int64_t leading_fraction_zeros = 0;
  bool any_digit = false;
  for (; i < t.size() && IsDigit(t[i]); ++i) {
    any_digit = true;
    if (t[i] != '0') p.all_zero = false;
    if (!p.all_zero) ++whole_digits;
  }
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && IsDigit(t[i]); ++i) {
      any_digit = true;
      if (p.all_zero && t[i] == '0') {
        ++leading_fraction_zeros;
      } else {
        p.all_zero = false;
      }
    }
  }
  if (!any_digit) return p;
  p.found = true;
  p.mantissa.assign(t.substr(mantissa_start, i - mantissa_start));
  p.end = i;
  if (i < t.size() && IsExponentLetter(t[i])) {
    size_t j = i + 1;
    bool exp_negative = false;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
      exp_negative = t[j] == '-';
      ++j;
    }
    if (j < t.size() && IsDigit(t[j])) {
      int64_t e = 0;
      for (; j < t.size() && IsDigit(t[j]); ++j) {
        if (e < kExponentLimit) e = e * 10 + (t[j] - '0');
      }
      p.exponent = exp_negative ? -e : e;
      p.end = j;
    }
  }
  p.order = (whole_digits > 0 ? whole_digits : -leading_fraction_zeros) + p.exponent;
  return p;
}

template <typename T>
T Convert(const NumberPrefix& p, const std::string& text, bool& overflow) {
  overflow = false;
  T v = 0;
  if (!ReadDecimal(text, v)) {
    overflow = !p.all_zero && p.order > 0;
    v = overflow ? std::numeric_limits<T>::infinity() : T{0};
  }
  return p.negative ? -v : v;
}

}  // namespace

NumberValue ParseNumber(std::string_view text) {
  NumberValue n;
  const NumberPrefix p = ScanPrefix(text);
  if (!p.found) return n;
  n.found = true;
  n.length = p.end;
  if (p.all_zero) return n;
  const std::string plain = p.mantissa + "e" + std::to_string(p.exponent);
  bool overflow = false;
  n.value = Convert<double>(p, plain, overflow);
  // Rounded straight from the digits, not through the double: a text fits when it rounds to
  // a finite single, which the largest single's own text (3.4028235E+38, a little above
  // FLT_MAX) does.
  float single = Convert<float>(p, plain, overflow);
  n.fits_single = !overflow;
  if (overflow) {
    single = p.negative ? -FLT_MAX : FLT_MAX;
  } else if (single == 0) {
    // ReadDecimal may call a float subnormal out of range; the double knows it.
    single = static_cast<float>(n.value);
  }
  n.single = single == 0 ? 0.0f : single;
  if (n.value == 0) n.value = 0;
  return n;
}

float Val(std::string_view text) {
  return ParseNumber(text).single;
}

}  // namespace orb::runtime
