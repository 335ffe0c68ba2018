#include "graphs/graph_frame.h"

#include "ui/notice.h"

namespace orb::graphs {

void EnterGraphMode(ui::Ui& ui, const std::string& snapshot_label) {
  ui.machine.snapshot_label = snapshot_label;
  ui.machine.SetScreenMode(ui.display.GraphMode);
}

void EndGraph(ui::Ui& ui, int row, int col, const std::string& msg, int mode) {
  ui::Notice(ui, row, col, msg, mode);
  ui.machine.SetTextMode();
}

}  // namespace orb::graphs
