/*
 * Decodes UTF-8 one character at a time and maps it to its code page 437 byte. What is refused is
 * reported and left out while the loop goes on, so the output is complete only when no problem was
 * added. The line number advances with the line feeds, so a message names the line its character
 * stands on.
 */
#include "tools/manual/utf8_to_cp437.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/cp437.h"

namespace orb::tools {
namespace {

// One character at text[at], advancing at; nothing for bytes that are not UTF-8.
std::optional<char32_t> NextCharacter(std::string_view text, size_t& at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  // The lead byte's top bits tell how many bytes follow; a continuation byte in this place matches
  // no pattern and gives -1.
  const int extra = lead < 0x80         ? 0
                    : (lead >> 5) == 6  ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
  if (extra < 0 || at + extra >= text.size()) {
    // Steps over one byte only, so reading can pick up at the next lead byte; one broken character
    // may give several messages.
    ++at;
    return std::nullopt;
  }
  // The mask keeps the lead's own 5, 4 or 3 value bits. For C3 A9, C3 leaves 3, and 3 * 64 + 0x29
  // is 0xE9.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<uint8_t>(text[at + k]);
    if ((next >> 6) != 2) {
      ++at;
      return std::nullopt;
    }
    c = (c << 6) | (next & 0x3F);
  }
  at += extra + 1;
  return c;
}

std::string CodePoint(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

std::string ManualUtf8ToCp437(std::string_view utf8, std::string_view file, int first_line,
                              ManualProblems& problems) {
  std::string out;
  out.reserve(utf8.size());
  int line = first_line;
  for (size_t at = 0; at < utf8.size();) {
    const size_t start = at;
    const std::optional<char32_t> c = NextCharacter(utf8, at);
    if (!c) {
      problems.add(file, line, "bytes that are not UTF-8");
      continue;
    }
    if (*c == U'\n' || *c == U'\t') {
      out += static_cast<char>(*c);
      if (*c == U'\n') ++line;
      continue;
    }
    // NextCharacter has moved at past the character, so this is exactly its bytes, for quoting in
    // messages.
    const std::string shown(utf8.substr(start, at - start));
    if (*c == U'\r') {
      problems.add(file, line, "a carriage return: lines end with a line feed alone");
    } else if (*c < 0x20 || *c == 0x7F) {
      problems.add(file, line, "control character " + CodePoint(*c));
    } else if (const int byte = platform::UnicodeToCp437(*c); byte < 0) {
      problems.add(file, line, "\"" + shown + "\" (" + CodePoint(*c) + ") is not in code page 437");
    } else if (byte < 0x20) {
      problems.add(file, line,
                   "\"" + shown + "\" is code page 437's picture of control code " +
                       std::to_string(byte) + ", which the viewer and the printer act on");
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace orb::tools
