// Sizes and attributes of a window that several routines share.
#pragma once

#include "viewer/screen_layer.h"

namespace orb::viewer {

// The screen, the bottom window, has no frame: all of it is inside.
inline bool is_screen(const ScreenLayer& s, const Window& w) {
  return &w == &s.windows.front();
}
inline int inner_width(const ScreenLayer& s, const Window& w) {
  return is_screen(s, w) ? w.width : w.width - 2;
}
inline int inner_height(const ScreenLayer& s, const Window& w) {
  return is_screen(s, w) ? w.height : w.height - 2;
}
// The attribute of the inside: the window's, or 7 where it is 0.
inline uint8_t inside_attr(const Window& w) {
  return w.attr != 0 ? w.attr : 7;
}

}  // namespace orb::viewer
