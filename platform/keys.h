// Keys as the programs read them: one character, or NUL followed by the PC scan code for
// keys that have no character.
#pragma once

#include <string>

namespace orb::platform::keys {

// Scan codes of the extended keys (IBM PC keyboard, BIOS interrupt 16h).
enum class Scan : unsigned char {
  F1 = 59,
  F2 = 60,
  F3 = 61,
  F4 = 62,
  F5 = 63,
  F6 = 64,
  F7 = 65,
  F8 = 66,
  F9 = 67,
  F10 = 68,
  Home = 71,
  Up = 72,
  PageUp = 73,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  PageDown = 81,
  Insert = 82,
  Delete = 83,
  CtrlLeft = 115,
  CtrlRight = 116,
  CtrlPageDown = 118,
  CtrlPageUp = 132,
  // No key sends it: what a program reads for a press of the pointer (Keyboard::PushClick).
  kClick = 0xFE,
};

inline std::string Extended(Scan scan) {
  return std::string{'\0', static_cast<char>(scan)};
}
inline std::string Char(char c) {
  return std::string(1, c);
}

inline const std::string kEnter = "\r";
inline const std::string kEscape = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
inline const std::string kUp = Extended(Scan::Up);
inline const std::string kDown = Extended(Scan::Down);
inline const std::string kLeft = Extended(Scan::Left);
inline const std::string kRight = Extended(Scan::Right);
inline const std::string kCtrlLeft = Extended(Scan::CtrlLeft);
inline const std::string kCtrlRight = Extended(Scan::CtrlRight);
// A click or tap: a wait for any key ends on it, and a program that compares keys finds none
// of its own.
inline const std::string kClick = Extended(Scan::kClick);

// The BIOS view of a key (what interrupt 16h returns in AX): the character for ordinary keys,
// scan code * 256 for extended ones.
inline int BiosCode(const std::string& key) {
  if (key.size() == 2 && key[0] == '\0') return static_cast<unsigned char>(key[1]) * 256;
  return key.empty() ? 0 : static_cast<unsigned char>(key[0]);
}

}  // namespace orb::platform::keys
