// How the viewer's attributes become the bytes in the text page.
#pragma once

#include <cstdint>

#include "viewer/screen_layer.h"

namespace orb::viewer {

// v: an attribute in the low byte, with text_flag::kKeepBackground as its one flag.
// 0 gives cur_attr. On a monochrome display any foreground colour becomes the full grey 7 and
// any background 0x70, intensity and blink kept (0x1E gives 0x7F). On a colour display an
// attribute without a background takes the current window's, unless kKeepBackground is set:
// a foreground-only attribute is written on the window it goes into.
uint8_t resolve_attr(const ScreenLayer& s, uint16_t v);

}  // namespace orb::viewer
