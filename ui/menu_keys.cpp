#include "ui/menu_keys.h"

#include <cctype>

namespace orb::ui {

platform::KeyEvent MenuKeyReader::Next() {
  for (;;) {
    platform::KeyEvent event = machine_.InkeyEvent();
    if (event.key.empty()) {
      last_.clear();
      machine_.WaitForKey();
      continue;
    }
    if (event.click) {
      last_.clear();
      return event;
    }
    if (event.key == last_) continue;
    last_ = event.key;
    return event;
  }
}

int HotLetterItem(std::string_view key, std::span<const char> hot) {
  const int n = static_cast<int>(hot.size());
  if (key.size() != 1 || n == 0) return 0;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (c == '0' || c == '@') return 1;
  if (c >= '1' && c <= '9') return c - '0' <= n ? c - '0' : 0;
  for (int k = 1; k <= n; ++k) {
    if (hot[k - 1] != 0 && std::toupper(static_cast<unsigned char>(hot[k - 1])) == c) return k;
  }
  return 0;
}

namespace {
char LastChar(std::string_view key) {
  return key.empty() ? '\0' : key.back();
}
}  // namespace

bool IsPreviousKey(std::string_view key) {
  const char c = LastChar(key);
  return c == 'H' || c == 'K';
}

bool IsNextKey(std::string_view key) {
  const char c = LastChar(key);
  return c == 'P' || c == 'M';
}

bool IsEnterKey(std::string_view key) {
  return LastChar(key) == '\r';
}

}  // namespace orb::ui
