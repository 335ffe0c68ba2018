// What one run of the viewer works with: its screen layer, its open manual, the printers P
// prints on, and how deep the lists are nested.
#pragma once

#include "viewer/printer_channel.h"
#include "viewer/readme.h"
#include "viewer/screen_layer.h"

namespace orb::viewer {

struct ViewerRun {
  ScreenLayer& screen;
  Readme& readme;
  PrinterChannels& printers;
  int depth = 0;  // 0 for the top-level list, one more for each list opened from it
};

}  // namespace orb::viewer
