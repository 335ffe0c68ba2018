// The opening and closing animations of a window: a frame that grows from a line across the
// window's centre to its full size, and shrinks back. Each step is shown and held for one
// delay_unit, a pause that sleeps.
#pragma once

#include "viewer/screen_layer.h"

namespace orb::viewer {

// Before the window's frame is drawn; w.x, w.y still its outer top-left corner.
void AnimateOpen(ScreenLayer& s, const Window& w);
// Before the saved cells go back; w.x, w.y its inner top-left corner.
void AnimateClose(ScreenLayer& s, const Window& w);

// Puts back the saved cells of w that lie in the rectangle of 0-based screen cells.
void RestoreCells(ScreenLayer& s, const Window& w, int x, int y, int width, int height);

}  // namespace orb::viewer
