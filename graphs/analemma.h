// The analemma: where the sun stands at clock noon through the year, declination against the
// equation of time, with the days on which sun and clock agree.
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// On a fresh graphics screen (the pixel grid of ScreenW x ScreenH, y down): a box spanning
// -18..18 minutes by -24..24 degrees with its ticks, centre lines and labels, the path of
// (-EofT(n), Sd(n)) for n = 1..365 with each month's first day circled and lettered, and the
// list of days whose EofT is within 0.1 minute of 0. Waits for a key, then text mode 0. Sets
// the mapping variables to minutes across and degrees up from the box's centre.
void Analemma(Graphs& g);

}  // namespace orb::graphs
