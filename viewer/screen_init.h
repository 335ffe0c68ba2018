// Start-up of the viewer's screen layer: which adapter, which attribute rules, the screen's
// width, the animation pause and the cursor shape, and the screen as the bottom window.
#pragma once

#include "viewer/screen_layer.h"

namespace orb::viewer {

// Detects the adapter from the BIOS: the equipment byte's monochrome adapter gives the
// monochrome page and attributes; a colour adapter in video mode 2 (no colours) monochrome
// attributes on the colour page. mmmode is the setting MMMODE (null when unset): a first
// letter B or b asks for monochrome attributes, M or m for the monochrome page as well.
// Empties the window stack and puts the screen on it as its only window.
void screen_init(ScreenLayer& s, const char* mmmode);
// The same with MMMODE from the environment.
void screen_init(ScreenLayer& s);

}  // namespace orb::viewer
