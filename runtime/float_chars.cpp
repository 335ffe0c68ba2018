#include "runtime/float_chars.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// libc++ gained floating-point to_chars in version 14 and from_chars later still.
#if defined(_LIBCPP_VERSION)
#define ORB_FLOAT_CHARCONV 0
#else
#define ORB_FLOAT_CHARCONV 1
#endif

namespace orb::runtime {

std::string ScientificTextC(float v, int precision) {
  std::array<char, 48> buf{};
  if (precision >= 0) {
    std::snprintf(buf.data(), buf.size(), "%.*e", precision, static_cast<double>(v));
    return buf.data();
  }
  // The first precision whose text reads back as v: printf rounds the exact value, so that
  // text is also the nearest to it of its length.
  for (int digits = 0; digits < 9; ++digits) {
    std::snprintf(buf.data(), buf.size(), "%.*e", digits, static_cast<double>(v));
    if (std::strtof(buf.data(), nullptr) == v) break;
  }
  return buf.data();
}

std::string ShortestTextC(float v) {
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (std::isnan(v)) return "nan";
  const std::string scientific = ScientificTextC(v, -1);
  // "-d.ddde+xx" taken apart into sign, digits and exponent.
  const bool negative = scientific.front() == '-';
  const size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(negative, e - negative))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());

  std::string fixed;
  if (exponent >= count - 1) {
    // A whole number is written with all its digits, exact, as to_chars writes it.
    std::array<char, 48> whole{};
    std::snprintf(whole.data(), whole.size(), "%.0f", static_cast<double>(std::fabs(v)));
    fixed = whole.data();
  } else if (exponent < 0) {
    fixed = "0." + std::string(-exponent - 1, '0') + digits;
  } else {
    fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  std::string exp_text = std::to_string(exponent < 0 ? -exponent : exponent);
  if (exp_text.size() < 2) exp_text = "0" + exp_text;
  std::string sci = digits.substr(0, 1);
  if (count > 1) sci += "." + digits.substr(1);
  sci += (exponent < 0 ? "e-" : "e+") + exp_text;
  const std::string& shorter = sci.size() < fixed.size() ? sci : fixed;
  return (negative ? "-" : "") + shorter;
}

namespace {

template <typename T>
bool ReadWithC(std::string_view text, T& value) {
  const std::string copy(text);
  errno = 0;
  const T v = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(copy.c_str(), nullptr))
                                         : static_cast<T>(std::strtod(copy.c_str(), nullptr));
  // Out of range as from_chars has it: too large for the type, or so small that nothing of it
  // is left; a subnormal result is a value.
  if (errno == ERANGE && (v == 0 || std::isinf(v))) return false;
  value = v;
  return true;
}

template <typename T>
bool Read(std::string_view text, T& value) {
#if ORB_FLOAT_CHARCONV
  return std::from_chars(text.data(), text.data() + text.size(), value).ec !=
         std::errc::result_out_of_range;
#else
  return ReadWithC(text, value);
#endif
}

}  // namespace

bool ReadDecimalC(std::string_view text, float& value) {
  return ReadWithC(text, value);
}
bool ReadDecimalC(std::string_view text, double& value) {
  return ReadWithC(text, value);
}
bool ReadDecimal(std::string_view text, float& value) {
  return Read(text, value);
}
bool ReadDecimal(std::string_view text, double& value) {
  return Read(text, value);
}

void AppendShortestText(std::string& out, float v) {
  // Most numbers of the reports' tables are small whole numbers (days, hours, minutes): their
  // shortest text is their digits, never longer than the scientific form.
  const float magnitude = std::fabs(v);
  if (magnitude < 10000.0f && magnitude == std::floor(magnitude)) {
    if (std::signbit(v)) out += '-';
    std::array<char, 8> digits;
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(),
                                            static_cast<int>(magnitude))
                                  .ptr);
    return;
  }
#if ORB_FLOAT_CHARCONV
  std::array<char, 48> buf;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  out.append(buf.data(), res.ptr);
#else
  out += ShortestTextC(v);
#endif
}

std::string ShortestText(float v) {
  std::string text;
  AppendShortestText(text, v);
  return text;
}

std::string ScientificText(float v, int precision) {
#if ORB_FLOAT_CHARCONV
  std::array<char, 48> buf{};
  const auto res = precision >= 0 ? std::to_chars(buf.data(), buf.data() + buf.size(), v,
                                                  std::chars_format::scientific, precision)
                                  : std::to_chars(buf.data(), buf.data() + buf.size(), v,
                                                  std::chars_format::scientific);
  return std::string(buf.data(), res.ptr);
#else
  return ScientificTextC(v, precision);
#endif
}

}  // namespace orb::runtime
