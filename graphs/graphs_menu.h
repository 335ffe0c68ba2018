// The graphs menu: the calculator's bar shown with "Graphs" marked, the list of the ten
// graphs hanging from it, and the routine of each item.
#pragma once

#include <array>

#include "graphs/graphs.h"
#include "program/main_bar_text.h"

namespace orb::graphs {

// The calculator's main bar, drawn for display only.
using program::kMainBarText;
inline constexpr int kGraphsBarItem = 6;
inline constexpr const char* kGraphItemKeys =
    "aA101@Bb202@Cc303@dD404@Ee505@fF606@gG707@hH808@Ii909@jJ10@Qq11@";
inline constexpr int kBackItem = 11;

using GraphRoutine = void (*)(Graphs&);

struct GraphItem {
  const char* text;      // the menu line (UTF-8)
  GraphRoutine routine;  // null: not in this build yet, the item does nothing
  bool site_latitude;    // LatW is reset to the site latitude before the routine
};

// Items 1-11 of the graphs menu, index 0 unused.
const std::array<GraphItem, 12>& GraphItems();

// Fills Items(0) with "Graphs" and Items(1..11) with the menu lines.
void FillGraphItems(ui::ItemArray& Items);

// Draws the bar and lets the user choose an item; returns it (1-11).
int ChooseGraph(Graphs& g);

// Draws graph `item` (1-10), with the text colours Colr(3) on Colr(0) and LatW set as the
// item wants.
void DispatchGraph(Graphs& g, int item);

}  // namespace orb::graphs
