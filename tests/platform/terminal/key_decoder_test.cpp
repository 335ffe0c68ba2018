#include "platform/terminal/key_decoder.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace orb::platform::terminal {
namespace {

using namespace std::string_literals;

struct Case {
  const char* name;
  int code;
  bool function_key;
  std::optional<std::string> expected;
};

void Check(const Case& c) {
  EXPECT_EQ(DecodeKey(c.code, c.function_key), c.expected) << c.name;
}

TEST(DecodeKey, CursorAndEditingKeysGiveNulAndScanCode) {
  const Case cases[] = {
      {"Up", KEY_UP, true, "\0H"s},           {"Down", KEY_DOWN, true, "\0P"s},
      {"Left", KEY_LEFT, true, "\0K"s},       {"Right", KEY_RIGHT, true, "\0M"s},
      {"Home", KEY_HOME, true, "\0G"s},       {"End", KEY_END, true, "\0O"s},
      {"PgUp", KEY_PPAGE, true, "\0I"s},      {"PgDn", KEY_NPAGE, true, "\0Q"s},
      {"Ins", KEY_IC, true, "\0R"s},          {"Del", KEY_DC, true, "\0S"s},
      {"keypad Home", KEY_A1, true, "\0G"s},  {"keypad PgUp", KEY_A3, true, "\0I"s},
      {"keypad End", KEY_C1, true, "\0O"s},   {"keypad PgDn", KEY_C3, true, "\0Q"s},
      {"vt220 Find", KEY_FIND, true, "\0G"s}, {"vt220 Select", KEY_SELECT, true, "\0O"s},
  };
  for (const Case& c : cases) Check(c);
}

TEST(DecodeKey, FunctionKeysOneToTenGiveScanCodes59To68) {
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(DecodeKey(KEY_F(n), true), std::string({'\0', static_cast<char>(58 + n)})) << n;
  }
  EXPECT_EQ(DecodeKey(KEY_F(11), true), std::nullopt);
  EXPECT_EQ(DecodeKey(KEY_F(0), true), std::nullopt);
}

TEST(DecodeKey, EnterEscapeBackspaceAndTab) {
  const Case cases[] = {
      {"CR", '\r', false, "\r"s},
      {"LF", '\n', false, "\r"s},
      {"keypad Enter", KEY_ENTER, true, "\r"s},
      {"Esc", 27, false, "\x1b"s},
      {"DEL", 127, false, "\b"s},
      {"Ctrl+H", 8, false, "\b"s},
      {"curses Backspace", KEY_BACKSPACE, true, "\b"s},
      {"Tab", '\t', false, "\t"s},
  };
  for (const Case& c : cases) Check(c);
}

// The manual viewer tells Ctrl+Enter from Enter; every other program takes both as Enter.
TEST(DecodeKey, LineFeedIsEnterOrAKeyOfItsOwn) {
  EXPECT_EQ(DecodeKey('\n', false, LineFeed::kKey), "\n"s);
  EXPECT_EQ(DecodeKey('\r', false, LineFeed::kKey), "\r"s);
  EXPECT_EQ(DecodeKey(KEY_ENTER, true, LineFeed::kKey), "\r"s);
  EXPECT_EQ(DecodeKey('\n', false, LineFeed::kEnter), "\r"s);
}

TEST(DecodeKey, ControlLettersAndTypedText) {
  const Case cases[] = {
      {"Ctrl+A", 1, false, "\x01"s},
      {"Ctrl+Z", 26, false, "\x1a"s},
      {"space", ' ', false, " "s},
      {"a", 'a', false, "a"s},
      {"H, not an arrow", 'H', false, "H"s},
      {"tilde", '~', false, "~"s},
      {"e acute", 0xE9, false, "\x82"s},
      {"degree", 0xB0, false, "\xF8"s},
      {"superscript two", 0xB2, false, "\xFD"s},
      {"sharp s", 0xDF, false, "\xE1"s},
      {"pound", 0xA3, false, "\x9C"s},
  };
  for (const Case& c : cases) Check(c);
}

TEST(DecodeKey, WhatThePcCannotTypeGivesNothing) {
  const Case cases[] = {
      {"resize", KEY_RESIZE, true, std::nullopt},
      {"mouse", KEY_MOUSE, true, std::nullopt},
      {"a key code that equals a letter", 'A', true, std::nullopt},
      {"NUL", 0, false, std::nullopt},
      {"euro sign", 0x20AC, false, std::nullopt},
      {"CJK", 0x4E2D, false, std::nullopt},
      {"C1 control", 0x85, false, std::nullopt},
      // The PC draws byte 1 as a smiling face; typing the face is not Ctrl+A.
      {"smiling face", 0x263A, false, std::nullopt},
      {"house, the glyph of DEL", 0x2302, false, std::nullopt},
  };
  for (const Case& c : cases) Check(c);
}

// The sequences terminals send for Ctrl+PgUp and Ctrl+PgDn, Ctrl+Left and Ctrl+Right, and Home
// and End in each terminal's own way, each bound to a code that decodes as the PC key (scan codes
// 0x84, 0x76, 0x73, 0x74, 0x47 and 0x4F). A Home or End that terminfo's entry names otherwise
// (tmux sends CSI 1~ and CSI 4~ under TERM=xterm-256color) must not reach a program as Escape
// and three characters: Escape leaves VESPER and closes ORB's windows.
TEST(ModifiedKeySequences, CtrlPageAndArrowKeysOfTheUsualTerminals) {
  struct SequenceCase {
    const char* terminal;
    std::string bytes;
    std::string key;
  };
  const SequenceCase cases[] = {
      {"xterm Ctrl+PgUp", "\x1b[5;5~", "\0\x84"s},
      {"xterm Ctrl+PgDn", "\x1b[6;5~", "\0\x76"s},
      {"rxvt Ctrl+PgUp", "\x1b[5^", "\0\x84"s},
      {"rxvt Ctrl+PgDn", "\x1b[6^", "\0\x76"s},
      {"xterm Ctrl+Left", "\x1b[1;5D", "\0\x73"s},
      {"xterm Ctrl+Right", "\x1b[1;5C", "\0\x74"s},
      {"rxvt Ctrl+Left", "\x1bOd", "\0\x73"s},
      {"rxvt Ctrl+Right", "\x1bOc", "\0\x74"s},
      {"vt220, screen, tmux Home", "\x1b[1~", "\0\x47"s},
      {"vt220, screen, tmux End", "\x1b[4~", "\0\x4f"s},
      {"rxvt Home", "\x1b[7~", "\0\x47"s},
      {"rxvt End", "\x1b[8~", "\0\x4f"s},
      {"xterm Home", "\x1b[H", "\0\x47"s},
      {"xterm End", "\x1b[F", "\0\x4f"s},
      {"xterm keypad Home", "\x1bOH", "\0\x47"s},
      {"xterm keypad End", "\x1bOF", "\0\x4f"s},
  };
  const auto bound = ModifiedKeySequences();
  ASSERT_EQ(bound.size(), std::size(cases));
  for (const SequenceCase& c : cases) {
    const auto found = std::find_if(bound.begin(), bound.end(),
                                    [&](const KeySequence& s) { return s.bytes == c.bytes; });
    ASSERT_NE(found, bound.end()) << c.terminal;
    EXPECT_GT(found->code, KEY_MAX) << c.terminal;  // clear of curses' own codes
    EXPECT_EQ(DecodeKey(found->code, true), c.key) << c.terminal;
    // The same number arriving as a character is not the key.
    EXPECT_NE(DecodeKey(found->code, false), c.key) << c.terminal;
  }
}

}  // namespace
}  // namespace orb::platform::terminal
