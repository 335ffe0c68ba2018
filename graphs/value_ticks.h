// The labelled values of a year graph's vertical axis.
#pragma once

#include "ui/ui.h"

namespace orb::graphs {

// A tick from (1, v) to (6, v), five days long, in the current window and foreground colour,
// and v right-aligned in 3 characters at column 1 of text row `row` (each graph knows on which
// row its value falls).
void ValueTick(ui::Ui& ui, platform::GraphicsScreen& screen, float v, int row);

}  // namespace orb::graphs
