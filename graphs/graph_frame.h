// What every graph does around its drawing: into the adapter's graphics mode, and at the end
// a key wait before text mode 0 comes back. They need only the toolkit's view of the program,
// so the lab's graphs use them as the graphs program does.
#pragma once

#include <string>

#include "ui/ui.h"

namespace orb::graphs {

// SCREEN GraphMode: the graphics screen of the adapter found at start-up, cleared. Every key
// wait from here to the graph's end (a notice inside it as well) is saved as a snapshot under
// snapshot_label.
void EnterGraphMode(ui::Ui& ui, const std::string& snapshot_label);

// The wait at the end of a graph: Notice with mode 0 and msg at (row, col), or with mode 5 and
// an empty text (nothing shown); then text mode 0.
void EndGraph(ui::Ui& ui, int row = 0, int col = 0, const std::string& msg = {}, int mode = 5);

}  // namespace orb::graphs
