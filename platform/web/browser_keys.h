// The browser's key events (KeyboardEvent.key and the modifiers held) as the PC's keys: the
// same one-character strings and NUL + scan code pairs the terminal front end decodes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb::platform {

struct BrowserModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// The PC key for a key event, or nothing for keys the programs never see (Shift alone, dead
// keys, characters code page 437 lacks). The browser keeps Ctrl+W and Ctrl+PgUp / Ctrl+PgDn
// for its own tabs, so Alt with a letter gives that Ctrl key, and Alt+PgUp / Alt+PgDn give
// Ctrl+PgUp / Ctrl+PgDn. Ctrl+Left and Ctrl+Right are the PC's. Ctrl+C is left to the
// browser, to copy the screen's text.
std::optional<std::string> DosKey(std::string_view key, BrowserModifiers modifiers);

}  // namespace orb::platform
