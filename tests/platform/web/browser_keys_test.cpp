/*
 * Checks the translation of a browser's key name and modifiers into the bytes a DOS program reads
 * from the keyboard. A single parameterised test runs over the table at the end, where a row gives
 * the key, the modifiers held and the expected bytes, or nullopt for a key that is not passed on.
 * Special keys are expected as extended codes, characters as one code page 437 byte and Ctrl with
 * a letter as a control code.
 */
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/keys.h"

namespace orb::platform {
namespace {

using keys::Extended;
using keys::Scan;

// An empty optional means the key is dropped, which differs from a key that yields an empty
// string.
struct KeyCase {
  const char* key;
  BrowserModifiers modifiers;
  std::optional<std::string> dos;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case with it, so it has
// to stay in the same namespace as KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.key << (c.modifiers.ctrl ? " ctrl" : "") << (c.modifiers.alt ? " alt" : "")
      << (c.modifiers.shift ? " shift" : "");
}

class DosKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DosKeyTest, GivesThePcKey) {
  EXPECT_EQ(DosKey(GetParam().key, GetParam().modifiers), GetParam().dos);
}

// The fields are filled by position, in the order ctrl, alt, shift; reordering BrowserModifiers
// would silently change what these constants mean.
constexpr BrowserModifiers kNone{};
constexpr BrowserModifiers kCtrl{true, false, false};
constexpr BrowserModifiers kAlt{false, true, false};
constexpr BrowserModifiers kShift{false, false, true};

// A control code is the letter's place in the alphabet, whatever its case: w is the 23rd, 0x17,
// and Z the 26th, 0x1A. Shift leaves an arrow key as it is. Among the dropped keys, the euro sign
// has no code page 437 byte, while the smiling face has one only down among the control codes,
// where it would be taken for Ctrl+A.
INSTANTIATE_TEST_SUITE_P(
    Keys, DosKeyTest,
    ::testing::Values(
        // The keys the menus, forms and the viewer read, as the terminal front end gives them.
        KeyCase{"ArrowUp", kNone, Extended(Scan::Up)},
        KeyCase{"ArrowDown", kNone, Extended(Scan::Down)},
        KeyCase{"ArrowLeft", kShift, Extended(Scan::Left)},
        KeyCase{"ArrowRight", kNone, Extended(Scan::Right)},
        KeyCase{"Home", kNone, Extended(Scan::Home)}, KeyCase{"End", kNone, Extended(Scan::End)},
        KeyCase{"PageUp", kNone, Extended(Scan::PageUp)},
        KeyCase{"PageDown", kNone, Extended(Scan::PageDown)},
        KeyCase{"ArrowLeft", kCtrl, Extended(Scan::CtrlLeft)},
        KeyCase{"ArrowRight", kCtrl, Extended(Scan::CtrlRight)},
        KeyCase{"PageUp", kCtrl, Extended(Scan::CtrlPageUp)},
        KeyCase{"PageDown", kCtrl, Extended(Scan::CtrlPageDown)},
        // The browser keeps Ctrl+PgUp/PgDn and Ctrl+W for its tabs: Alt stands in.
        KeyCase{"PageUp", kAlt, Extended(Scan::CtrlPageUp)},
        KeyCase{"PageDown", kAlt, Extended(Scan::CtrlPageDown)},
        KeyCase{"w", kAlt, std::string("\x17")}, KeyCase{"w", kCtrl, std::string("\x17")},
        KeyCase{"Z", kCtrl, std::string("\x1a")}, KeyCase{"a", kCtrl, std::string("\x01")},
        KeyCase{"F1", kNone, Extended(Scan::F1)}, KeyCase{"F10", kNone, Extended(Scan::F10)},
        KeyCase{"Insert", kNone, Extended(Scan::Insert)},
        KeyCase{"Delete", kNone, Extended(Scan::Delete)},
        KeyCase{"Enter", kNone, std::string("\r")}, KeyCase{"Escape", kNone, std::string("\x1b")},
        KeyCase{"Backspace", kNone, std::string("\b")}, KeyCase{"Tab", kNone, std::string("\t")},
        // Characters as their code page 437 bytes.
        KeyCase{"a", kNone, std::string("a")}, KeyCase{"Q", kShift, std::string("Q")},
        KeyCase{"7", kNone, std::string("7")}, KeyCase{" ", kNone, std::string(" ")},
        KeyCase{"-", kNone, std::string("-")}, KeyCase{"é", kNone, std::string("\x82")},
        KeyCase{"°", kNone, std::string("\xf8")},
        // Keys the programs never see.
        KeyCase{"c", kCtrl, std::nullopt}, KeyCase{"Shift", kShift, std::nullopt},
        KeyCase{"Dead", kNone, std::nullopt}, KeyCase{"€", kNone, std::nullopt},
        KeyCase{"☺", kNone, std::nullopt}, KeyCase{"1", kCtrl, std::nullopt},
        KeyCase{"F11", kNone, std::nullopt}, KeyCase{"", kNone, std::nullopt}));

}  // namespace
}  // namespace orb::platform
