// Main-menu item 5 ("Dos"): a drop-down of utilities - the default parameters back, the
// command interpreter, a text-file lister - open until its last line is chosen.
#pragma once

#include "calc/calculator.h"
#include "calc/text_file_lister.h"

namespace orb::calc {

// The list hangs from the "Dos" label; after each utility the main bar is redrawn with "Dos"
// marked and the list opens again.
void DosMenu(Calculator& calc, const ListerSetup& lister);
void DosMenu(Calculator& calc);

}  // namespace orb::calc
