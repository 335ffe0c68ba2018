// Graphs g, h and i: daily E.T. radiation over the year on one kind of plane, a curve for each
// latitude of the parameters' range.
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// Draw graph g (horizontal plane), h (vertical) or i (tilted by Tilt) for the latitudes
// LatLow, LatLow + LatStep, ... (LatCurves of them, as the file's bound leaves them, at most
// 18001), the first curve with ticks and the last with circles; then wait for a key. A key pressed
// while the curves are drawn ends the graph at once. They return in text mode 0, LatW holding the
// last latitude drawn.
void HorizontalLatitudesGraph(Graphs& g);
void VerticalLatitudesGraph(Graphs& g);
void TiltedLatitudesGraph(Graphs& g);

}  // namespace orb::graphs
