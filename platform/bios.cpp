#include "platform/bios.h"

#include <cstdlib>
#include <string_view>

namespace orb::platform {

Bios Bios::FromEnvironment() {
  Bios bios;
  const char* adapter = std::getenv("ORB_ADAPTER");
  if (adapter != nullptr && std::string_view(adapter) == "mono") {
    bios.equipment_byte = equipment::kVideoMono80;
    bios.video_mode = 7;
  }
  return bios;
}

}  // namespace orb::platform
