// Frames drawn in one of the frame styles.
#pragma once

#include <cstdint>

#include "viewer/screen_layer.h"

namespace orb::viewer {

// The border of the rectangle of 0-based screen cells (x, y, width, height): its corners and
// edges in style's characters, in attr. The inside is left as it is.
void DrawFrame(ScreenLayer& s, int x, int y, int width, int height, uint8_t attr,
               const FrameStyle& style);

}  // namespace orb::viewer
