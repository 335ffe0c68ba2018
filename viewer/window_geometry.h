// Sizes and attributes of a window that several routines share.
#pragma once

#include "viewer/screen_layer.h"

namespace orb::viewer {

// The screen, the bottom window, has no frame: all of it is inside.
inline bool IsScreen(const ScreenLayer& s, const Window& w) {
  return &w == &s.windows.front();
}
inline int InnerWidth(const ScreenLayer& s, const Window& w) {
  return IsScreen(s, w) ? w.width : w.width - 2;
}
inline int InnerHeight(const ScreenLayer& s, const Window& w) {
  return IsScreen(s, w) ? w.height : w.height - 2;
}
// The attribute of the inside: the window's, or 7 where it is 0.
inline uint8_t InsideAttr(const Window& w) {
  return w.attr != 0 ? w.attr : 7;
}

}  // namespace orb::viewer
