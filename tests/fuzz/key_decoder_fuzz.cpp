// Fuzz target: the terminal key decoder, on any code curses could deliver, as a character or
// as a function key. A key it gives is one character, or NUL and a scan code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kRecord = 1 + sizeof(int32_t);  // the function-key flag, then the code
  for (size_t at = 0; at + kRecord <= size; at += kRecord) {
    int32_t code;
    std::memcpy(&code, data + at + 1, sizeof code);
    const bool function_key = (data[at] & 1) != 0;
    const auto key = orb::platform::terminal::DecodeKey(code, function_key);
    if (!key) continue;
    const bool character = key->size() == 1 && (*key)[0] != '\0';
    const bool extended = key->size() == 2 && (*key)[0] == '\0' && (*key)[1] != '\0';
    if (!character && !extended) std::abort();
  }
  return 0;
}
