// Turns what the terminal sent into the key a PC program reads: one character, or NUL and
// the scan code. Pure, so every key is tested without a terminal.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orb::platform::terminal {

// What a line feed (Ctrl+J, and Ctrl+Enter on many terminals) is: Enter, as the Return key of a
// terminal that sends one; or a key of its own, the PC's Ctrl+Enter (code 10), for a program
// that tells the two apart.
enum class LineFeed { kEnter, kKey };

// code is what wget_wch delivered: a curses key code (KEY_UP, ...) when function_key is set,
// otherwise a Unicode character. Keys the PC has no equivalent for, and screen resizes,
// give nothing.
std::optional<std::string> DecodeKey(int code, bool function_key,
                                     LineFeed line_feed = LineFeed::kEnter);

// Keys with a modifier that terminfo often leaves unnamed (TERM=screen has no Ctrl+PgUp), and
// that terminals send in their own ways. The front end binds each sequence to its key code
// (curses' define_key), so that DecodeKey gets the code and not Esc and the sequence's bytes.
struct KeySequence {
  std::string_view bytes;
  int code;  // the curses key code the sequence is bound to
};
std::span<const KeySequence> ModifiedKeySequences();

}  // namespace orb::platform::terminal
