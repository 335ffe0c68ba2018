#include "calc/dos_menu.h"

#include "calc/main_menu.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"

namespace orb::calc {
namespace {

void FillDosItems(ui::ItemArray& Items) {
  Items[0] = "Dos";
  Items[1] = " a. resume default data";
  Items[2] = " b. gateway to DOS, enter 'exit' to return ";
  Items[3] = " c. List any text file";
  Items[4] = " Q. Back TO main menu ";
}

constexpr const char* kDosKeys = "aA101@Bb202@cC303@Qq404@";
constexpr int kDosItems = 4;     // the last one goes back
constexpr int kMainDosItem = 5;  // "Dos" on the main bar

}  // namespace

void DosMenu(Calculator& calc, const ListerSetup& lister) {
  ui::Ui& ui = calc.ui;
  platform::Machine& machine = ui.machine;
  for (;;) {
    FillDosItems(ui.Items);
    std::string style = "BAR";
    const int chosen = ui::ListMenu(ui, 25, 1, kDosItems, ui.Items, style, "", "", kDosKeys);
    if (chosen == kDosItems) return;
    ui.SlotColor(3, 0);
    switch (chosen) {
      case 1:
        // The file gets the defaults when the main menu saves after this item.
        params::ParamDefaults(calc.params);
        break;
      case 2:
        machine.SetTextMode();
        machine.console().Clear();
        machine.shell.Run("");
        break;
      case 3:
        ListTextFile(calc, lister);
        break;
      default:
        break;
    }
    ui::MenuBarShow(ui, 1, 9, kMainDosItem, kMainBarText);
  }
}

void DosMenu(Calculator& calc) {
  DosMenu(calc, ListerSetup::FromEnvironment());
}

}  // namespace orb::calc
