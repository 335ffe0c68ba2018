// VESPER's state: its toolkit view (machine, display values), the parameter set read from
// orb.dft with the site it gives, the scene of the frame shown and the motion.
#pragma once

#include <string>

#include "model/working_copies.h"
#include "params/param_file.h"
#include "params/param_set.h"
#include "ui/ui.h"
#include "vesper/vesper_motion.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

struct Vesper {
  explicit Vesper(platform::Machine& machine) : ui(machine) {}

  ui::Ui ui;
  params::ParamSet params;  // as read at start; VESPER never writes orb.dft
  model::WorkingCopies working;
  VesperSite site;
  // The frame's view, date, time and sun: the start-up options set it before RunVesper, else
  // orb.dft's date at noon in the sky view.
  VesperScene scene;
  VesperMotion motion;
  std::string param_path = params::kParamFileName;
  // Set when the start-up options gave the date: orb.dft's date does not replace it.
  bool date_given = false;
};

// Start-up (the screen, orb.dft, the adapter's graphics mode), then the views until Esc or Q.
// A missing or short orb.dft ends it with runtime::ProgramEnd, as in ZOD and the graphs
// program. The caller sets text mode 0 again.
void RunVesper(Vesper& v);

// The frame of the scene: its view and the help line, as RunVesper draws it.
void DrawFrame(Vesper& v);

}  // namespace orb::vesper
