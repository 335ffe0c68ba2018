#include "graphs/graph_frame.h"

#include "ui/notice.h"

namespace orb::graphs {

void EnterGraphMode(Graphs& g, const std::string& snapshot_label) {
  g.ui.machine.snapshot_label = snapshot_label;
  g.ui.machine.SetScreenMode(g.ui.display.GraphMode);
}

void EndGraph(Graphs& g, int row, int col, const std::string& msg, int mode) {
  ui::Notice(g.ui, row, col, msg, mode);
  g.ui.machine.SetTextMode();
}

}  // namespace orb::graphs
