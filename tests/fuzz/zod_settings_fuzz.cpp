// Fuzz target: the reader of ZOD's settings file. Any text is taken whole or refused with a
// problem that names its line; what was taken, written and read again, is the same settings,
// written as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "zod/zod_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orb::zod;
  const SettingsReading reading =
      ReadSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!reading.problem.empty()) {
    if (!reading.problem.starts_with("line ") || !(reading.settings == ZodSettings{})) abort();
    return 0;
  }
  const std::string text = SettingsText(reading.settings);
  const SettingsReading again = ReadSettingsText(text);
  if (!again.problem.empty() || SettingsText(again.settings) != text) abort();
  return 0;
}
