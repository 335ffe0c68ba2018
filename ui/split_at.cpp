#include "ui/split_at.h"

#include <algorithm>

namespace orb::ui {

void SplitAt(std::string& Text, std::span<std::string> Arr) {
  if (Arr.size() < 2) return;
  const size_t upper = Arr.size() - 1;
  size_t c = 1;
  Text += "@@@";
  for (;;) {
    const size_t e = Text.find('@');
    if (e == std::string::npos) break;
    Arr[c] = Text.substr(0, e);
    Text.erase(0, e + 1);
    ++c;
    if (c > upper || Text == "@@@") break;
  }
}

int MaxLen(int N, std::span<const std::string> Arr) {
  size_t longest = 0;
  for (int i = 1; i <= N && i < static_cast<int>(Arr.size()); ++i) {
    longest = std::max(longest, Arr[i].size());
  }
  return static_cast<int>(longest);
}

}  // namespace orb::ui
