#include "graphs/graphs_menu.h"

#include <string>

#include "graphs/declination_graph.h"
#include "graphs/equation_of_time_graph.h"
#include "graphs/global_view.h"
#include "graphs/normal_radiation.h"
#include "graphs/sun_path_north.h"
#include "graphs/sun_path_overhead.h"
#include "graphs/year_radiation.h"
#include "params/param_file.h"
#include "platform/cp437.h"
#include "ui/display_values.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"

namespace orb::graphs {

const std::array<GraphItem, 12>& GraphItems() {
  static constexpr std::array<GraphItem, 12> kItems = {{
      {"", nullptr, false},
      {" a. Sun Path Diagram: Overhead & East sideview ", SunPathOverhead, true},
      {" b. Sun Path Diagram: North sideview", SunPathNorth, true},
      {" c. Solar Declination", DeclinationGraph, false},
      {" d. Equation of Time / THE ANALEMMA", EquationOfTimeGraph, false},
      {" e. ET radiant on a NORMAL plane, W/m²", NormalRadiationGraph, false},
      {" f. ET radiant on a Tilted plane, MJ/m²-day ", YearRadiationGraph, true},
      {" g. ET rad.: HORIZ. plane, different latitude ", YearRadiationGraph, true},
      {" h. ET rad.: VERTI. plane, different latitude ", YearRadiationGraph, true},
      {" i. ET rad.: TILTED plane, different latitude ", YearRadiationGraph, true},
      {" j. ET rad.: HORIZ. plane, GLOBAL view", GlobalViewGraph, false},
      {" Q. Back TO main menu ", nullptr, false},
  }};
  return kItems;
}

void FillGraphItems(ui::ItemArray& Items) {
  Items[0] = "Graphs";
  for (int k = 1; k <= kBackItem; ++k) Items[k] = platform::Cp437(GraphItems()[k].text);
}

int ChooseGraph(Graphs& g) {
  ui::MenuBarShow(g.ui, 1, 9, kGraphsBarItem, kMainBarText);
  FillGraphItems(g.ui.Items);
  std::string style = "BAR";
  return ui::ListMenu(g.ui, 30, 1, kBackItem, g.ui.Items, style, "", "", kGraphItemKeys);
}

void DispatchGraph(Graphs& g, int item) {
  if (item < 1 || item >= kBackItem) return;
  const GraphItem& entry = GraphItems()[item];
  g.ui.SlotColor(3, 0);
  g.GraphNo = item;
  if (entry.site_latitude) g.working.LatW = g.params.Lat();
  if (entry.routine != nullptr) entry.routine(g);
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
