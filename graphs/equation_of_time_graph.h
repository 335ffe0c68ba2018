// Graph d: the equation of time and the site's total time offset over the year, read off date
// by date at the prompt; then the analemma.
#pragma once

#include "graphs/graphs.h"

namespace orb::graphs {

// Draws EofT and EofT + 4 (Lst - Lloc) over the days 1-365 (window -20..380 by -40..26
// minutes, y up), asks for dates and prints and marks both values of each; a text without "/"
// goes on to the analemma screen (Analemma), whose key wait returns in text mode 0.
void EquationOfTimeGraph(Graphs& g);

}  // namespace orb::graphs
