// VESPER's second picture, the gnomon: a vertical stick of unit height on horizontal ground seen
// from above (north up, east right), its shadow at the scene's clock time, the curve the tip
// traces over the day, the noon line and rings of 1 to 4 stick heights; beside it the sun's
// place, the shadow's length, and orb.dft's surface in plan with the sun's angle of incidence
// on it.
#pragma once

#include "platform/graphics_screen.h"
#include "vesper/gnomon_drawing.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// Draws the whole picture over text rows 1-24 of screen, which is in mode 9 or 3; row 25 is
// left to the help line.
void DrawGnomonView(platform::GraphicsScreen& screen, const VesperSite& site,
                    const VesperScene& scene);

}  // namespace orb::vesper
