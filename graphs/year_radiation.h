// Graph f: daily E.T. radiation over the year, MJ/m² per day, on the horizontal, vertical and
// tilted planes at the site (graphs g, h and i: graphs/latitude_range_radiation.h).
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// Draws graph f on the graphics screen. A key pressed while the curves are drawn ends it at
// once; otherwise the date prompt reads the tilted plane's total off its curve. Returns in text
// mode 0. Reads LatW, which the dispatch sets to the site latitude.
void SiteYearRadiationGraph(Graphs& g);

}  // namespace orb::graphs
