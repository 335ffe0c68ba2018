// The scene's view drawn on a screen: the one switch between the sky, the gnomon and the year,
// for the terminal's frames and the exports alike.
#pragma once

#include "platform/graphics_screen.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// The scene's view, drawn whole for the screen's mode (3 or 9), as the screen shows it without
// its help line.
void DrawView(platform::GraphicsScreen& screen, const VesperSite& site, const VesperScene& scene);

}  // namespace orb::vesper
