#include "ui/menu_keys.h"

#include <cctype>

#include "runtime/number_value.h"

namespace orb::ui {

std::string MenuKeyReader::Next() {
  for (;;) {
    std::string key = machine_.Inkey();
    if (key.empty()) {
      last_.clear();
      machine_.WaitForKey();
      continue;
    }
    if (key == last_) continue;
    last_ = key;
    return key;
  }
}

int HotKeyItem(std::string_view key, std::string_view code, int n) {
  if (key.empty()) return 0;
  std::string upper(key);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const size_t p = code.find(upper);
  if (p == std::string_view::npos) return 0;
  const size_t at = code.find('@', p);
  if (at == std::string_view::npos || at < 2) return 0;
  const float item = runtime::Val(code.substr(at - 2, 2));
  if (item < 1 || item > n) return 0;
  return static_cast<int>(item);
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
