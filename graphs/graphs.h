// The graphs program's state: its toolkit view (machine, display values, Items), the
// parameter set read from "orb.dft" with its working copies, the mapping variables of fnx and
// fny, and the graph being drawn.
#pragma once

#include <string>

#include "graphs/graph_mapping.h"
#include "model/working_copies.h"
#include "params/param_file.h"
#include "params/param_set.h"
#include "platform/graphics_screen.h"
#include "ui/ui.h"

namespace orb::graphs {

struct Graphs {
  explicit Graphs(platform::Machine& machine) : ui(machine) { ui.frame_tag = "[Ver. 3.0]"; }

  ui::Ui ui;
  params::ParamSet params;       // as read at start; the graphs program never writes it
  model::WorkingCopies working;  // LatW is the working latitude, reset before most graphs
  GraphMapping map;              // X0, Sx, Dx, Y0, Sy, Dy
  int GraphNo = 0;               // the graphs-menu item being drawn, 1-10
  std::string param_path = params::kParamFileName;

  platform::GraphicsScreen& graphics() { return ui.machine.graphics; }
};

// Start-up, then the graphs menu until "Q. Back TO main menu". A missing or short "orb.dft"
// ends it with runtime::ProgramEnd.
void RunGraphs(Graphs& g);

}  // namespace orb::graphs
