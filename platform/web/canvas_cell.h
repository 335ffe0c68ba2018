// Which cell of the PC's screen a click or tap on the page's canvas was on. The page gives the
// point in the canvas's own pixels, the adapter's (however large the page shows it); the
// cells are those of the screen on show: 8 x 14 pixels on the text screen (640 x 350) and the
// 640 x 350 graphics screen, 9 x 14 on the 720 x 348 one.
#pragma once

#include <optional>

#include "platform/keyboard.h"
#include "platform/machine.h"

namespace orb::platform {

// The cell (from 1, as LOCATE counts) under pixel (x, y) of what machine shows; none off it.
std::optional<Click> CellAtCanvasPixel(const Machine& machine, int x, int y);

}  // namespace orb::platform
