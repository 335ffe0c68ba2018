#include "graphs/graph_frame.h"

#include "ui/notice.h"

namespace orb::graphs {

void EnterGraphMode(Graphs& g, const std::string& snapshot_label) {
  g.ui.machine.snapshot_label = snapshot_label;
  g.ui.machine.SetScreenMode(static_cast<int>(g.ui.display.GraphMode));
}

void EndGraph(Graphs& g, float row, float col, const std::string& msg, float mode) {
  ui::Notice(g.ui, row, col, msg, mode);
  g.ui.machine.SetTextMode();
}

}  // namespace orb::graphs
