// The menu items of the year radiation graphs, for tests that draw them by GraphNo.
#pragma once

#include "graphs/graph_items.h"

namespace orb::graphs {

inline constexpr int kSiteYearGraph = GraphItemOf('f');
inline constexpr int kHorizontalLatitudes = GraphItemOf('g');
inline constexpr int kVerticalLatitudes = GraphItemOf('h');
inline constexpr int kTiltedLatitudes = GraphItemOf('i');

// Runs the routine of the graph GraphNo names, without the menu's colours and latitude.
inline void DrawGraphNo(Graphs& g) {
  GraphItemAt(g.GraphNo).routine(g);
}

}  // namespace orb::graphs
