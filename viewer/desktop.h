// The desktop the viewer paints when it is started on its own: a light-shade screen with the
// manual's title bar on row 1, and the blank screen it leaves behind.
#pragma once

#include <cstdint>

#include "viewer/readme_layout.h"
#include "viewer/screen_layer.h"

namespace orb::viewer {

inline constexpr uint8_t kDesktopShade = 0xB0;
inline constexpr uint8_t kMonoTitleAttr = 0x70;

// The title bar's attribute: inverse on a monochrome display, else the header's (its low byte),
// yellow on blue where the header gives none.
uint8_t DesktopTitleAttr(const ScreenLayer& s, const ReadmeHeader& header);

void PaintDesktop(ScreenLayer& s, const ReadmeHeader& header);

// At the end of a run on its own: every window closed and the screen blank in attribute 7, the
// cursor at the top left.
void ClearDesktop(ScreenLayer& s);

}  // namespace orb::viewer
