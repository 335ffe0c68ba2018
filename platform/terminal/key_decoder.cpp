#include "platform/terminal/key_decoder.h"

#include <curses.h>

#include <array>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace orb::platform::terminal {
namespace {

using keys::Scan;

struct FunctionKey {
  int code;
  Scan scan;
};

// Curses' names for the keys of the PC's extended set. The keypad's own codes (A1, A3, C1,
// C3) and the vt220 Find and Select keys stand for Home, PgUp, End and PgDn on some terminals.
constexpr std::array<FunctionKey, 26> kExtendedKeys = {{
    {KEY_UP, Scan::Up},        {KEY_DOWN, Scan::Down},      {KEY_LEFT, Scan::Left},
    {KEY_RIGHT, Scan::Right},  {KEY_HOME, Scan::Home},      {KEY_END, Scan::End},
    {KEY_PPAGE, Scan::PageUp}, {KEY_NPAGE, Scan::PageDown}, {KEY_IC, Scan::Insert},
    {KEY_DC, Scan::Delete},    {KEY_A1, Scan::Home},        {KEY_A3, Scan::PageUp},
    {KEY_C1, Scan::End},       {KEY_C3, Scan::PageDown},    {KEY_FIND, Scan::Home},
    {KEY_SELECT, Scan::End},   {KEY_F(1), Scan::F1},        {KEY_F(2), Scan::F2},
    {KEY_F(3), Scan::F3},      {KEY_F(4), Scan::F4},        {KEY_F(5), Scan::F5},
    {KEY_F(6), Scan::F6},      {KEY_F(7), Scan::F7},        {KEY_F(8), Scan::F8},
    {KEY_F(9), Scan::F9},      {KEY_F(10), Scan::F10},
}};

// Key codes of our own for the sequences curses may not know, above curses' own and above those
// it gives the terminfo entries it finds beyond its standard names. The scan code is the low
// byte.
constexpr int kOwnKeyCodes = 0x7000;
constexpr int OwnCode(Scan scan) {
  return kOwnKeyCodes + static_cast<int>(scan);
}

// Ctrl+PgUp and Ctrl+PgDn: xterm and the terminals that follow it (VTE, konsole, kitty, iTerm2,
// tmux with its default xterm-keys) send CSI 5;5~ and CSI 6;5~; rxvt, and tmux and screen
// without xterm keys, send CSI 5^ and CSI 6^. Ctrl+Left and Ctrl+Right: CSI 1;5D and CSI 1;5C
// in the xterm family, SS3 d and SS3 c in rxvt and in screen without xterm keys. Home and End
// come in four ways whatever TERM says (tmux sends CSI 1~ and CSI 4~ under an xterm entry that
// names SS3 H and SS3 F): one that curses does not know would arrive as Escape and three
// characters, and Escape leaves a program.
constexpr std::array<KeySequence, 16> kModifiedKeySequences = {{
    {"\x1b[5;5~", OwnCode(Scan::CtrlPageUp)},
    {"\x1b[6;5~", OwnCode(Scan::CtrlPageDown)},
    {"\x1b[5^", OwnCode(Scan::CtrlPageUp)},
    {"\x1b[6^", OwnCode(Scan::CtrlPageDown)},
    {"\x1b[1;5D", OwnCode(Scan::CtrlLeft)},
    {"\x1b[1;5C", OwnCode(Scan::CtrlRight)},
    {"\x1bOd", OwnCode(Scan::CtrlLeft)},
    {"\x1bOc", OwnCode(Scan::CtrlRight)},
    {"\x1b[1~", OwnCode(Scan::Home)},  // vt220, screen, tmux
    {"\x1b[4~", OwnCode(Scan::End)},
    {"\x1b[7~", OwnCode(Scan::Home)},  // rxvt
    {"\x1b[8~", OwnCode(Scan::End)},
    {"\x1b[H", OwnCode(Scan::Home)},  // xterm
    {"\x1b[F", OwnCode(Scan::End)},
    {"\x1bOH", OwnCode(Scan::Home)},  // xterm's keypad mode
    {"\x1bOF", OwnCode(Scan::End)},
}};

std::optional<std::string> DecodeFunctionKey(int code) {
  for (const Scan own : {Scan::CtrlPageUp, Scan::CtrlPageDown, Scan::CtrlLeft, Scan::CtrlRight,
                         Scan::Home, Scan::End}) {
    if (code == OwnCode(own)) return keys::Extended(own);
  }
  if (code == KEY_ENTER) return keys::kEnter;
  if (code == KEY_BACKSPACE) return keys::kBackspace;
  for (const FunctionKey& key : kExtendedKeys) {
    if (key.code == code) return keys::Extended(key.scan);
  }
  return std::nullopt;
}

std::optional<std::string> DecodeCharacter(int code, LineFeed line_feed) {
  switch (code) {
    case '\r':
      return keys::kEnter;
    case '\n':
      return line_feed == LineFeed::kKey ? keys::Char('\n') : keys::kEnter;
    case '\b':
    case 127:
      return keys::kBackspace;
    case '\t':
      return keys::kTab;
    case 27:
      return keys::kEscape;
    case 0:
      return std::nullopt;
    default:
      break;
  }
  // Ctrl+letters arrive as the control codes 1-26 the PC gives them, and ASCII as itself.
  if (code > 0 && code < 127) return keys::Char(static_cast<char>(code));
  // Anything else is typed text: its CP437 character, if the PC has one. The CP437 glyphs of
  // the control codes (a smiling face for 1, ...) are not taken for Ctrl keys.
  const int cp437 = UnicodeToCp437(static_cast<char32_t>(code));
  if (cp437 < 128) return std::nullopt;
  return keys::Char(static_cast<char>(cp437));
}

}  // namespace

std::span<const KeySequence> ModifiedKeySequences() {
  return kModifiedKeySequences;
}

std::optional<std::string> DecodeKey(int code, bool function_key, LineFeed line_feed) {
  return function_key ? DecodeFunctionKey(code) : DecodeCharacter(code, line_feed);
}

}  // namespace orb::platform::terminal
