// ZOD's state: its toolkit view (machine, display values), the parameter set read from
// "orb.dft" with its working copies, and its own settings from "zod.dft".
#pragma once

#include <string>

#include "model/working_copies.h"
#include "params/param_file.h"
#include "params/param_set.h"
#include "ui/ui.h"
#include "zod/zod_settings.h"

namespace orb::zod {

struct Zod {
  explicit Zod(platform::Machine& machine) : ui(machine) { ui.frame_tag = "[ZOD lab]"; }

  ui::Ui ui;
  params::ParamSet params;  // as read at start; ZOD never writes orb.dft
  model::WorkingCopies working;
  ZodSettings settings;
  std::string param_path = params::kParamFileName;
  std::string settings_path = kSettingsFileName;

  // The year the precise sun is computed for, the current one where the settings leave it.
  int year() const { return YearOf(settings, ui.machine.clock.Now().year); }
};

// Start-up (the screen, orb.dft, zod.dft), then ZOD's bar until Quit, Esc or Q. A missing or
// short orb.dft ends it with runtime::ProgramEnd; a zod.dft it cannot take is said on the
// screen, and the defaults are used.
void RunZod(Zod& z);

}  // namespace orb::zod
