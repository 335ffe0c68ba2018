#include "calc/run_menu.h"

#include <array>

#include "calc/ground_level_report.h"
#include "calc/hourly_tables.h"
#include "calc/main_menu.h"
#include "calc/report_angles.h"
#include "calc/report_month.h"
#include "program/main_bar.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"

namespace orb::calc {

namespace {

constexpr int kMainRunItem = 2;  // "Run" on the main bar

struct RunItem {
  const char* text;
  char hot_key;
  void (*report)(Calculator&);  // null: back to the main menu
};

constexpr std::array<RunItem, 5> kRunItems = {{
    {" a. Hourly Radiation/day   (E.T. & Ground Level) ", 'A', GroundLevelReport},
    {" b. Daily  Radiation/month (E.T. Horizontal Plane) ", 'B', MonthTableReport},
    {" c. E.T. Radiation on Hori/Verti/Tilted Planes", 'C', HourlyTablesReport},
    {" d. Solar (Surface) Angles on Horiz/Verti/Tilted Planes ", 'D', AngleTablesReport},
    {program::kBackToMainMenuText, program::kBackToMainMenuLetter, nullptr},
}};

const ui::ListSpec& RunList() {
  static const ui::ListSpec list_spec = [] {
    ui::ListSpec list{{"Run", {}}, ui::ListPlace::kDropDown, 8, 1};
    for (const RunItem& item : kRunItems) list.menu.items.push_back({item.text, item.hot_key, ""});
    return list;
  }();
  return list_spec;
}

}  // namespace

void RunMenu(Calculator& calc) {
  ui::Ui& ui = calc.ui;
  for (;;) {
    const RunItem& chosen = kRunItems[ui::ListMenu(ui, RunList()) - 1];
    if (chosen.report == nullptr) return;
    ui.SlotColor(3, 0);
    chosen.report(calc);
    ui::MenuBarShow(ui, program::MainBar(), kMainRunItem);
  }
}

}  // namespace orb::calc
