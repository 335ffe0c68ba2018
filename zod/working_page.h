// A working page on the screen: the title line, the formula, the inputs, the steps, the result
// and the source, as the text form has them, in the lab's colours.
#pragma once

#include "ui/ui.h"
#include "zod/working.h"

namespace orb::zod {

// Shows the page and waits. A page longer than the screen scrolls with Up, Down, PgUp, PgDn,
// Home and End; any other key, a click or Esc goes back.
void ShowWorking(ui::Ui& ui, const Working& w);

}  // namespace orb::zod
