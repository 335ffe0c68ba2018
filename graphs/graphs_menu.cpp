#include "graphs/graphs_menu.h"

#include <cctype>

#include "params/param_file.h"
#include "platform/cp437.h"
#include "ui/display_values.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"

namespace orb::graphs {
namespace {

char UpperCase(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

const ui::ListSpec& GraphList() {
  static const ui::ListSpec list_spec = [] {
    ui::ListSpec list{{"Graphs", {}}, ui::ListPlace::kDropDown, 30, 1};
    for (int k = 1; k <= kLastGraphItem; ++k) {
      list.menu.items.push_back(
          {platform::Cp437(GraphItemAt(k).text), UpperCase(GraphLetter(k)), ""});
    }
    list.menu.items.push_back({program::kBackToMainMenuText, program::kBackToMainMenuLetter, ""});
    return list;
  }();
  return list_spec;
}

int ChooseGraph(Graphs& g) {
  ui::MenuBarShow(g.ui, program::MainBar(), kGraphsBarItem);
  return ui::ListMenu(g.ui, GraphList());
}

void DispatchGraph(Graphs& g, int item) {
  if (item < 1 || item > kLastGraphItem) return;
  const GraphItem& entry = GraphItemAt(item);
  g.ui.SlotColor(3, 0);
  g.GraphNo = item;
  if (entry.site_latitude) g.working.LatW = g.params.Lat();
  entry.routine(g);
}

void RunGraphs(Graphs& g) {
  g.ui.machine.console().Clear();  // whatever screen the program finds
  ui::ScreenSetup(g.ui.machine, g.ui.display);
  params::ParamLoad(g.param_path, g.params, g.working);
  g.ui.machine.SetTextMode();
  for (;;) {
    const int item = ChooseGraph(g);
    if (item == kBackItem) return;
    DispatchGraph(g, item);
    g.ui.machine.SetTextMode();
  }
}

}  // namespace orb::graphs
