// The width of a column of texts.
#pragma once

#include <span>
#include <string>

namespace orb::ui {

// Length of the longest of Arr(1..N).
int MaxLen(int N, std::span<const std::string> Arr);

}  // namespace orb::ui
