#include "platform/terminal/mouse_setting.h"

#include <strings.h>

namespace orb::platform::terminal {

bool MouseWantedFromSetting(const char* value) {
  return value == nullptr || strcasecmp(value, "off") != 0;
}

}  // namespace orb::platform::terminal
