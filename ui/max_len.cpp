/*
 * Measures the longest text among elements 1 to N, stopping early where the array is shorter.
 */
#include "ui/max_len.h"

#include <algorithm>

namespace orb::ui {

int MaxLen(int N, std::span<const std::string> Arr) {
  size_t longest = 0;
  for (int i = 1; i <= N && i < static_cast<int>(Arr.size()); ++i) {
    longest = std::max(longest, Arr[i].size());
  }
  return static_cast<int>(longest);
}

}  // namespace orb::ui
