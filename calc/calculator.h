// The calculator's program-wide state: its toolkit view, the parameter set and its working
// copies, and where the parameters are kept.
#pragma once

#include <string>

#include "calc/title_texts.h"
#include "model/working_copies.h"
#include "params/param_file.h"
#include "params/param_set.h"
#include "ui/ui.h"

namespace orb::calc {

struct Calculator {
  explicit Calculator(platform::Machine& machine) : ui(machine) {}

  ui::Ui ui;
  params::ParamSet params;
  model::WorkingCopies working;
  std::string param_path = params::kParamFileName;
  int MenuSel = 1;  // the main-menu item marked when the bar opens
  // The terminals' title screen; the web page gives its own (PageTitleTexts).
  const TitleTexts* title_texts = &DeliveredTitleTexts();
};

// Start-up, the main menu until Quit, and the last save. Failures end it with
// runtime::ProgramEnd.
void RunCalculator(Calculator& calc);

}  // namespace orb::calc
