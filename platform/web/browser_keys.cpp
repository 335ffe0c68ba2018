#include "platform/web/browser_keys.h"

#include <array>
#include <utility>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace orb::platform {
namespace {

using keys::Scan;

constexpr std::array<std::pair<std::string_view, Scan>, 20> kExtendedKeys = {{
    {"ArrowUp", Scan::Up},     {"ArrowDown", Scan::Down},
    {"ArrowLeft", Scan::Left}, {"ArrowRight", Scan::Right},
    {"Home", Scan::Home},      {"End", Scan::End},
    {"PageUp", Scan::PageUp},  {"PageDown", Scan::PageDown},
    {"Insert", Scan::Insert},  {"Delete", Scan::Delete},
    {"F1", Scan::F1},          {"F2", Scan::F2},
    {"F3", Scan::F3},          {"F4", Scan::F4},
    {"F5", Scan::F5},          {"F6", Scan::F6},
    {"F7", Scan::F7},          {"F8", Scan::F8},
    {"F9", Scan::F9},          {"F10", Scan::F10},
}};

constexpr std::array<std::pair<std::string_view, char>, 4> kControlKeys = {{
    {"Enter", '\r'},
    {"Escape", '\x1b'},
    {"Backspace", '\b'},
    {"Tab", '\t'},
}};

// The one Unicode character a UTF-8 text holds, or nothing when it holds more or less.
std::optional<char32_t> SingleCharacter(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (utf8.size() != length) return std::nullopt;
  if (length == 1) return lead;
  char32_t c = lead & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return c;
}

}  // namespace

std::optional<std::string> DosKey(std::string_view key, BrowserModifiers modifiers) {
  const bool ctrl_or_alt = modifiers.ctrl || modifiers.alt;
  if (ctrl_or_alt && (key == "PageUp" || key == "PageDown"))
    return keys::Extended(key == "PageUp" ? Scan::CtrlPageUp : Scan::CtrlPageDown);
  // Alt with an arrow is the browser's back and forward, so only Ctrl gives these.
  if (modifiers.ctrl && (key == "ArrowLeft" || key == "ArrowRight"))
    return keys::Extended(key == "ArrowLeft" ? Scan::CtrlLeft : Scan::CtrlRight);
  for (const auto& [name, scan] : kExtendedKeys)
    if (key == name) return keys::Extended(scan);
  for (const auto& [name, code] : kControlKeys)
    if (key == name) return keys::Char(code);

  const std::optional<char32_t> c = SingleCharacter(key);
  if (!c) return std::nullopt;
  if (ctrl_or_alt) {
    // Ctrl+letter is the control code 1-26, as the PC gives it.
    const char32_t letter = (*c >= 'a' && *c <= 'z')   ? *c - 'a'
                            : (*c >= 'A' && *c <= 'Z') ? *c - 'A'
                                                       : 26;
    if (letter >= 26 || (modifiers.ctrl && letter == 'c' - 'a')) return std::nullopt;
    return keys::Char(static_cast<char>(letter + 1));
  }
  const int code = UnicodeToCp437(*c);
  // The control codes' glyphs (the arrows, the smileys) are not typed as keys.
  if (code < 0x20 || code == 0x7F) return std::nullopt;
  return keys::Char(static_cast<char>(code));
}

}  // namespace orb::platform
