// The calculator's main menu: the nine-item bar and what each item does.
#pragma once

#include "calc/calculator.h"
#include "program/main_bar_text.h"

namespace orb::calc {

using program::kMainBarText;

// Fills Items(1..9) with the help lines of the main bar.
void FillMainHelpLines(ui::ItemArray& Items);

// Carries out main-menu item `item` (1-8).
void DispatchMainItem(Calculator& calc, int item);

}  // namespace orb::calc
