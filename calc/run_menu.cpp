#include "calc/run_menu.h"

#include <string>

#include "calc/ground_level_report.h"
#include "calc/hourly_tables.h"
#include "calc/main_menu.h"
#include "calc/report_angles.h"
#include "calc/report_month.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"

namespace orb::calc {

namespace {

constexpr int kRunItems = 5;
constexpr int kBackItem = 5;
constexpr int kMainRunItem = 2;  // "Run" on the main bar

void FillRunItems(ui::ItemArray& Items) {
  Items[0] = "Run";
  Items[1] = " a. Hourly Radiation/day   (E.T. & Ground Level) ";
  Items[2] = " b. Daily  Radiation/month (E.T. Horizontal Plane) ";
  Items[3] = " c. E.T. Radiation on Hori/Verti/Tilted Planes";
  Items[4] = " d. Solar (Surface) Angles on Horiz/Verti/Tilted Planes ";
  Items[5] = " Q. Back TO main menu ";
}

void RunReport(Calculator& calc, int item) {
  switch (item) {
    case 1:
      GroundLevelReport(calc);
      break;
    case 2:
      MonthTableReport(calc);
      break;
    case 3:
      HourlyTablesReport(calc);
      break;
    case 4:
      AngleTablesReport(calc);
      break;
    default:
      break;
  }
}

}  // namespace

void RunMenu(Calculator& calc) {
  ui::Ui& ui = calc.ui;
  for (;;) {
    FillRunItems(ui.Items);
    std::string style = "BAR";
    const int sel = ui::ListMenu(ui, 8, 1, kRunItems, ui.Items, style, "", "",
                                 "aA101@Bb202@Cc303@dD404@Qq505@");
    if (sel == kBackItem) return;
    ui.SlotColor(3, 0);
    RunReport(calc, sel);
    ui::MenuBarShow(ui, 1, 9, kMainRunItem, kMainBarText);
  }
}

}  // namespace orb::calc
