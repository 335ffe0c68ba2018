#include "platform/terminal/escape_delay.h"

#include <charconv>
#include <cstring>

namespace orb::platform::terminal {

int EscapeDelayFromSetting(const char* value) {
  constexpr int kLongestMs = 10000;
  if (value == nullptr) return kDefaultEscapeDelayMs;
  const char* end = value + std::strlen(value);
  int ms = 0;
  const auto [stop, error] = std::from_chars(value, end, ms);
  if (value == end || error != std::errc() || stop != end || ms < 0 || ms > kLongestMs) {
    return kDefaultEscapeDelayMs;
  }
  return ms;
}

}  // namespace orb::platform::terminal
