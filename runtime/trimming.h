// BASIC's RTRIM$ and LTRIM$: the blanks around a typed text taken off. Only blanks: the
// line input takes no other white space.
#pragma once

#include <string>
#include <string_view>

namespace orb::runtime {

// RTRIM$(text).
inline std::string RightTrimmed(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view()
                                                    : text.substr(0, last + 1));
}

// LTRIM$(RTRIM$(text)).
inline std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return RightTrimmed(text.substr(first));
}

}  // namespace orb::runtime
