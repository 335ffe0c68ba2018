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

}  // namespace

void DosMenu(Calculator& calc, const ListerSetup& lister) {
  ui::Ui& ui = calc.ui;
  platform::Machine& machine = ui.machine;
  for (;;) {
    FillDosItems(ui.Items);
    float nsel = 4;
    int16_t col = 25;
    int16_t row = 1;
    std::string style = "BAR";
    ui::ListMenu(ui, col, row, nsel, ui.Items, style, "", "", kDosKeys);
    if (nsel == 4) {
      calc.MenuSel = 5;
      return;
    }
    ui.SlotColor(3, 0);
    switch (static_cast<int>(nsel)) {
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
    calc.MenuSel = 5;
    ui::MenuBarShow(ui, 1, 9, calc.MenuSel, kMainBarText);
  }
}

void DosMenu(Calculator& calc) {
  DosMenu(calc, ListerSetup::FromEnvironment());
}

}  // namespace orb::calc
