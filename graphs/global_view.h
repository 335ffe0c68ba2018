// Graph j: the daily extraterrestrial radiation on a horizontal plane over the whole globe and
// year, as contour lines every 5 MJ/m2 per day, with the declination and the equinox and
// solstice dates.
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// Draws the chart on the graphics screen, waits for any key and returns in text mode 0. Sets
// the mapping variables to days 0..365 across the box and latitudes 90..-90 down it.
void GlobalViewGraph(Graphs& g);

}  // namespace orb::graphs
