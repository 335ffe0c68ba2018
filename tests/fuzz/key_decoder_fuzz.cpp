// Fuzz target: the terminal key decoder, on any code curses could deliver, as a character or
// as a function key, with a line feed taken as Enter or as a key of its own. A key it gives is
// one character, or NUL and a scan code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The flags (bit 0 a function key, bit 1 a line feed as a key), then the code.
  constexpr size_t kRecord = 1 + sizeof(int32_t);
  for (size_t at = 0; at + kRecord <= size; at += kRecord) {
    int32_t code;
    std::memcpy(&code, data + at + 1, sizeof code);
    const bool function_key = (data[at] & 1) != 0;
    using orb::platform::terminal::LineFeed;
    const LineFeed line_feed = (data[at] & 2) != 0 ? LineFeed::kKey : LineFeed::kEnter;
    const auto key = orb::platform::terminal::DecodeKey(code, function_key, line_feed);
    if (!key) continue;
    const bool character = key->size() == 1 && (*key)[0] != '\0';
    const bool extended = key->size() == 2 && (*key)[0] == '\0' && (*key)[1] != '\0';
    if (!character && !extended) std::abort();
  }
  return 0;
}
