#include "viewer/attributes.h"

namespace orb::viewer {

uint8_t resolve_attr(const ScreenLayer& s, uint16_t v) {
  const auto low = static_cast<uint8_t>(v & 0xFF);
  if (low == 0) return s.cur_attr;
  if (s.mono) {
    uint8_t mono = low & 0x88;
    if ((low & 0x07) != 0) mono |= 0x07;
    if ((low & 0x70) != 0) mono |= 0x70;
    return mono;
  }
  if ((low & 0x70) != 0 || (v & text_flag::kKeepBackground) != 0) return low;
  return static_cast<uint8_t>(low | (s.windows.back().attr & 0x70));
}

}  // namespace orb::viewer
