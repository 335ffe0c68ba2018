/*
 * Converts byte by byte, so that carriage returns, line feeds, tabs and form feeds can bypass
 * Cp437ToUtf8.
 */
#include "platform/cp437.h"
#include "platform/web/browser_printer.h"

namespace orb::platform {

std::string PrintJobText(const std::string& cp437) {
  std::string text;
  for (const char c : cp437) {
    if (c == '\r' || c == '\n' || c == '\t' || c == '\f') {
      text += c;
    } else {
      text += Cp437ToUtf8(std::string_view(&c, 1));
    }
  }
  return text;
}

}  // namespace orb::platform
