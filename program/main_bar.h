// The calculator's main bar as the toolkit draws it, read once from its text.
#pragma once

#include "program/main_bar_text.h"
#include "ui/menu_bar.h"

namespace orb::program {

// The nine items of kMainBarText with their labels and hot letters; no help lines (the
// calculator adds its own).
const ui::BarSpec& MainBar();

}  // namespace orb::program
