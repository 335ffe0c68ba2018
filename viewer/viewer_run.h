// What one run of the viewer works with: its screen layer, its open manual, the printer P
// prints on, and the lists open, outermost first.
#pragma once

#include <cstdint>
#include <vector>

#include "viewer/printer_channel.h"
#include "viewer/readme.h"
#include "viewer/screen_layer.h"

namespace orb::viewer {

struct ViewerRun {
  ScreenLayer& screen;
  Readme& readme;
  PrinterChannel& printer;
  // The group of each open list, the top level's 0 first: a list's depth is its place here.
  std::vector<uint16_t> open_groups;
};

}  // namespace orb::viewer
