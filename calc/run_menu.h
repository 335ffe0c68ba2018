// The Run menu: the drop-down under "Run" that opens the four text reports.
#pragma once

#include "calc/calculator.h"

namespace orb::calc {

// Shows the drop-down until "Q. Back TO main menu" is chosen. After each report the main bar
// is put back with "Run" marked, and the drop-down opens again.
void RunMenu(Calculator& calc);

}  // namespace orb::calc
