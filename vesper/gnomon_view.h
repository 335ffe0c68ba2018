// VESPER's second picture, the gnomon: a vertical stick of unit height on horizontal ground seen
// from above (north up, east right), its shadow at the scene's clock time, the curve the tip
// traces over the day, the noon line and rings of 1 to 4 stick heights; beside it the sun's
// place, the shadow's length, and orb.dft's surface in plan with the sun's angle of incidence
// on it.
#pragma once

#include "platform/graphics_screen.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// The colours of the picture, EGA's in the graphs' style. On mono every ink is the one bright
// colour, and what is faint (the rings, the east-west line) is drawn dotted, the noon line
// dashed.
struct GnomonInks {
  bool mono = false;
  int frame = 11;
  int faint = 8;
  int noon_line = 10;
  int trace = 14;
  int hour_mark = 13;
  int hour_label = 7;
  int shadow = 15;
  int tip = 12;
  int sun = 14;
  int plane = 11;
  int label = 15;
  int heading = 14;
  int warning = 12;
};

GnomonInks GnomonInksFor(int mode);

// Draws the whole picture over text rows 1-24 of screen, which is in mode 9 or 3; row 25 is
// left to the help line.
void DrawGnomonView(platform::GraphicsScreen& screen, const VesperSite& site,
                    const VesperScene& scene);

}  // namespace orb::vesper
