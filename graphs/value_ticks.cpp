#include "graphs/value_ticks.h"

#include "runtime/format_template.h"

namespace orb::graphs {

void ValueTick(ui::Ui& ui, platform::GraphicsScreen& screen, float v, int row) {
  screen.Line(1.0f, v, 6.0f, v, screen.foreground());
  ui.PrintAt(row, 1, runtime::Using("###", {v}));
}

}  // namespace orb::graphs
