// Graph e: the E.T. irradiance on a plane normal to the sun's rays over the year, W/m², against
// the solar constant, with the date prompt to read it off.
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// Draws the graph on the graphics screen and runs the date prompt under it; returns in text
// mode 0 when the prompt gets a text without "/". The window runs over days -20..380 and
// 1200..1440 W/m², y upward.
void NormalRadiationGraph(Graphs& g);

}  // namespace orb::graphs
