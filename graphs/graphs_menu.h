// The graphs menu: the calculator's bar shown with "Graphs" marked, the list of the ten
// graphs hanging from it (graphs/graph_items.h), and the routine of each item.
#pragma once

#include "graphs/graph_items.h"
#include "graphs/graphs.h"
#include "program/main_bar.h"
#include "ui/list_menu.h"

namespace orb::graphs {

// The calculator's main bar is drawn for display only, with this item marked.
inline constexpr int kGraphsBarItem = 6;

// The list hanging from "Graphs": the graphs' lines and Back, each with its hot letter.
const ui::ListSpec& GraphList();

// Draws the bar and lets the user choose an item; returns it (1 to kBackItem).
int ChooseGraph(Graphs& g);

// Draws graph `item` (1 to kLastGraphItem), with the text colours Colr(3) on Colr(0) and LatW
// set as the item wants.
void DispatchGraph(Graphs& g, int item);

}  // namespace orb::graphs
