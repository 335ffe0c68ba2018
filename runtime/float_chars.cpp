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
