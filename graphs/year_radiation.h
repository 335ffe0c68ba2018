// Graphs f to i: daily E.T. radiation over the year, MJ/m² per day. Graph f shows the
// horizontal, vertical and tilted planes at the site; graphs g, h and i one kind of plane over
// the latitude range of the parameters.
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// The graphs-menu items this routine draws, by GraphNo.
inline constexpr int kSiteYearGraph = 6;        // f
inline constexpr int kHorizontalLatitudes = 7;  // g
inline constexpr int kVerticalLatitudes = 8;    // h
inline constexpr int kTiltedLatitudes = 9;      // i

// Draws the graph of GraphNo on the graphics screen. A key pressed while the curves are drawn
// ends it at once; otherwise graph f runs the date prompt for the tilted plane's total and the
// others wait for a key. Returns in text mode 0. Graph f reads LatW, which the dispatch sets to
// the site latitude.
void YearRadiationGraph(Graphs& g);

}  // namespace orb::graphs
