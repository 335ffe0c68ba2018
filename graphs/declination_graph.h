// Graph c: the sun's declination over the year, read off date by date at the prompt.
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// Draws Sd over the days 1-365 (window -20..380 by -49..36 degrees, y up), then asks for dates
// and prints and marks the declination of each; a text without "/" returns in text mode 0.
void DeclinationGraph(Graphs& g);

}  // namespace orb::graphs
