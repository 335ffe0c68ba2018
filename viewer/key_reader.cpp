#include "viewer/key_reader.h"

namespace orb::viewer {

bool key_ready(ScreenLayer& s) {
  return s.machine.KeyWaiting();
}

uint16_t get_key(ScreenLayer& s) {
  const uint16_t ax = s.machine.ReadBiosKey();
  if ((ax & 0xFF) != 0) return ax & 0xFF;
  return static_cast<uint16_t>((ax & 0xFF00) + 0x20);
}

}  // namespace orb::viewer
