// A run of the manual viewer OrbHelp: the desktop unless in sub-screen mode, the top-level
// topic list, and the screen left as the run found it or blank.
#pragma once

#include "viewer/printer_channel.h"
#include "viewer/readme.h"
#include "viewer/screen_layer.h"

namespace orb::viewer {

inline constexpr char kTopListTitle[] = " Topics ";

// Runs the viewer on s's machine with the open manual, P printing on printer, and closes the
// manual at the end. In sub-screen mode every window gives back what it covered, so the caller's
// screen is intact; otherwise the desktop is painted first and the screen is blank at the end.
void RunOrbHelp(ScreenLayer& s, Readme& readme, PrinterChannel& printer, bool sub_screen);

}  // namespace orb::viewer
