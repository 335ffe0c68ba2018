#include "calc/main_menu.h"

#include "calc/contact_screens.h"
#include "calc/dos_menu.h"
#include "calc/edit_menus.h"
#include "calc/run_menu.h"
#include "calc/title_screen.h"
#include "params/careful_save.h"
#include "params/param_file.h"
#include "ui/menu_bar.h"

namespace orb::calc {

void FillMainHelpLines(ui::ItemArray& Items) {
  Items[1] = "Enter the PARAMETERS CHANGING MENU to edit the input data";
  Items[2] = "General calculation, TEXT output ";
  Items[3] = "Interested in source code?  Person to contact in and outside USA. ";
  Items[4] = "See the user manual";
  Items[5] = "Resume system default or gateway to DOS";
  Items[6] = "View various of graphics";
  Items[7] = "run ZOD program";
  Items[8] = "run VESPERAL program";
  Items[9] = "QUIT this program";
}

void DispatchMainItem(Calculator& calc, int item) {
  auto& machine = calc.ui.machine;
  switch (item) {
    case 1:
      EditMenus(calc);
      break;
    case 2:
      RunMenu(calc);
      break;
    case 3:
      SourceScreen(calc.ui);
      ContactHome(calc.ui);
      ContactAbroad(calc.ui);
      break;
    case 4:
      machine.shell.Run("OrbHelp /s");
      break;
    case 5:
      DosMenu(calc);
      break;
    case 6:
      // The graphs program takes its parameters from the file.
      params::ParamSave(calc.param_path, calc.params);
      machine.shell.Run("ORBgraph");
      machine.SetTextMode();
      break;
    case 7:
      machine.shell.Run("ZOD");
      machine.SetTextMode();
      break;
    case 8:
      machine.shell.Run("VESPER");
      machine.console().Clear();
      machine.SetTextMode();
      break;
    default:
      // Quit is the main loop's own.
      break;
  }
}

void RunCalculator(Calculator& calc) {
  ui::ScreenSetup(calc.ui.machine, calc.ui.display);
  params::ParamLoad(calc.param_path, calc.params, calc.working);
  params::RemoveUnfinishedSave(calc.param_path);
  calc.MenuSel = 1;
  for (;;) {
    TitleScreen(calc.ui, DeliveredTitleTexts());
    FillMainHelpLines(calc.ui.Items);
    calc.MenuSel = ui::MenuBar(calc.ui, 1, 9, calc.MenuSel, kMainBarText, calc.ui.Items);
    if (calc.MenuSel == 9) break;
    DispatchMainItem(calc, calc.MenuSel);
    params::ParamSave(calc.param_path, calc.params);
  }
  params::ParamSave(calc.param_path, calc.params);
  calc.ui.console().Clear();
}

}  // namespace orb::calc
