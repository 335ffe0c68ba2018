/*
 * Turns one flat fuzz input into what a program run needs: a parameter file and a list of
 * keystrokes. The bytes are split at the first NUL, then each later byte is looked up in a table
 * of special keys or typed as itself. Every byte value gives a key, so no input is rejected.
 */
#include "tests/fuzz/program_input.h"

#include <array>

#include "platform/keys.h"

namespace orb::fuzzing {

namespace keys = platform::keys;
using keys::Scan;

// The file part is a view into data, so the caller's buffer must outlive the result. Only the
// first NUL separates; a later one is key 0, Up. Bytes "ab", 0, 20, 65 give the file "ab", then
// Enter and "A".
ProgramInput SplitProgramInput(std::string_view data) {
  ProgramInput input;
  const size_t nul = data.find('\0');
  input.param_file = data.substr(0, nul);
  if (nul == std::string_view::npos) return input;
  for (const char byte : data.substr(nul + 1)) {
    input.keys.push_back(KeyOfByte(static_cast<uint8_t>(byte)));
  }
  return input;
}

std::string KeyOfByte(uint8_t byte) {
  // A byte is the index here, so reordering entries changes what stored inputs type.
  static const std::array<std::string, 32> kSpecialKeys = {
      keys::kUp,
      keys::kDown,
      keys::kLeft,
      keys::kRight,
      keys::Extended(Scan::Home),
      keys::Extended(Scan::End),
      keys::Extended(Scan::PageUp),
      keys::Extended(Scan::PageDown),
      keys::Extended(Scan::Insert),
      keys::Extended(Scan::Delete),
      keys::Extended(Scan::F1),
      keys::Extended(Scan::F2),
      keys::Extended(Scan::F3),
      keys::Extended(Scan::F4),
      keys::Extended(Scan::F5),
      keys::Extended(Scan::F6),
      keys::Extended(Scan::F7),
      keys::Extended(Scan::F8),
      keys::Extended(Scan::F9),
      keys::Extended(Scan::F10),
      keys::kEnter,
      keys::kEscape,
      keys::kBackspace,
      keys::kTab,
      keys::Char('\x03'),         // Ctrl+C
      keys::Char('\x13'),         // Ctrl+S
      keys::Char('\x1a'),         // Ctrl+Z, the DOS end of file
      keys::Char('\n'),           // Ctrl+Enter
      keys::Char('\x7f'),         // Ctrl+Backspace
      std::string{'\0', '\x01'},  // Alt+Escape
      std::string{'\0', '\x84'},  // Ctrl+PgUp
      std::string{'\0', '\xff'},  // a scan code no key has
  };
  // Byte 10 is therefore F1; a line feed comes from byte 27.
  if (byte < kSpecialKeys.size()) return kSpecialKeys[byte];
  return keys::Char(static_cast<char>(byte));
}

}  // namespace orb::fuzzing
