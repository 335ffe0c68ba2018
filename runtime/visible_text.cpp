#include "runtime/visible_text.h"

#include <cstdint>
#include <cstdio>

namespace orb::runtime {
namespace {

// Length of the well-formed UTF-8 character at the start of text (no overlong form, no
// surrogate, nothing above U+10FFFF), with its code point; 0 when there is none.
size_t Utf8Character(std::string_view text, char32_t& code) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Characters a terminal acts on or that reorder the text around them.
bool IsHiddenControl(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0x200E || code == 0x200F ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::string Escaped(const char* format, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::string VisibleExcerpt(std::string_view text, size_t max_characters) {
  std::string shown;
  size_t characters = 0;
  size_t i = 0;
  for (; i < text.size() && characters < max_characters; ++characters) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      if (c == '\\' || c == '"') shown += '\\';
      shown += static_cast<char>(c);
      ++i;
      continue;
    }
    char32_t code = 0;
    const size_t length = c >= 0x80 ? Utf8Character(text.substr(i), code) : 0;
    if (length == 0) {
      shown += Escaped("\\x%02X", c);
      ++i;
    } else if (IsHiddenControl(code)) {
      shown += Escaped("\\u%04X", static_cast<unsigned>(code));
      i += length;
    } else {
      shown += text.substr(i, length);
      i += length;
    }
  }
  if (i < text.size()) shown += "...";
  return shown;
}

}  // namespace orb::runtime
