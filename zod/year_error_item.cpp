/*
 * Shows the list of year graphs under its bar item and draws the chosen one, over and over until
 * the user leaves. The days are computed once, before the loop, and shared by the graphs drawn in
 * it.
 */
#include "zod/year_error_item.h"

#include <string>

#include "graphs/graph_frame.h"
#include "ui/menu_bar.h"
#include "zod/year_error_graph.h"
#include "zod/year_errors.h"
#include "zod/zod_items.h"

namespace orb::zod {
namespace {

constexpr const char* kYearLabel = "Year";

// The bar item the list hangs from, and the column of its mark.
int YearBarItem() {
  // Bar items count from 1, so index i gives i + 1.
  const ui::BarSpec& bar = ZodBar();
  for (size_t i = 0; i < bar.items.size(); ++i) {
    if (bar.items[i].text == kYearLabel) return static_cast<int>(i) + 1;
  }
  return 1;
}

}  // namespace

ui::ListSpec YearList() {
  const int item = YearBarItem();
  ui::ListSpec list{{kYearLabel, {}},
                    ui::ListPlace::kDropDown,
                    ui::BarLayout::From(ZodBar()).MarkColumn(item),
                    1};
  for (const YearGraphEntry& e : YearGraphEntries()) {
    list.menu.items.push_back({e.title, e.title[0], ""});
  }
  list.menu.items.push_back({"Back to ZOD's bar", 'B', ""});
  return list;
}

void YearErrorItem(Zod& z) {
  const std::vector<YearErrorDay> days = YearErrors(z.year(), z.working);
  const ui::ListSpec list = YearList();
  // "Back" is the last row: with three graphs it is 4, choices 1 to 3 draw entries 0 to 2, and
  // anything else leaves.
  const int back = static_cast<int>(list.menu.items.size());
  for (;;) {
    ui::MenuBarShow(z.ui, ZodBar(), YearBarItem());
    const int chosen = ui::ListMenu(z.ui, list);
    if (chosen < 1 || chosen >= back) return;
    const YearGraphEntry& entry = YearGraphEntries()[static_cast<size_t>(chosen - 1)];
    graphs::EnterGraphMode(z.ui, std::string("zod_year_") + entry.name);
    DrawYearErrorGraph(z.ui, entry.graph, days, z.year(), z.working);
    graphs::EndGraph(z.ui);
  }
}

}  // namespace orb::zod
