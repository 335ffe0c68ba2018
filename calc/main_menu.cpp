#include "calc/main_menu.h"

#include <array>

#include "calc/contact_screens.h"
#include "calc/dos_menu.h"
#include "calc/edit_menus.h"
#include "calc/run_menu.h"
#include "calc/title_screen.h"
#include "params/careful_save.h"
#include "params/param_file.h"
#include "program/main_bar.h"
#include "ui/menu_bar.h"

namespace orb::calc {
namespace {

void CodeScreens(Calculator& calc) {
  SourceScreen(calc.ui);
  ContactHome(calc.ui);
  ContactAbroad(calc.ui);
}

void Manual(Calculator& calc) {
  calc.ui.machine.shell.Run("OrbHelp /s");
}

void GraphsProgram(Calculator& calc) {
  // The graphs program takes its parameters from the file.
  params::ParamSave(calc.param_path, calc.params);
  calc.ui.machine.shell.Run("ORBgraph");
  calc.ui.machine.SetTextMode();
}

void Zod(Calculator& calc) {
  calc.ui.machine.shell.Run("ZOD");
  calc.ui.machine.SetTextMode();
}

void Vesper(Calculator& calc) {
  calc.ui.machine.shell.Run("VESPER");
  calc.ui.machine.console().Clear();
  calc.ui.machine.SetTextMode();
}

void DosItem(Calculator& calc) {
  DosMenu(calc);
}

}  // namespace

const std::array<MainItem, kMainItems + 1>& MainItems() {
  static const std::array<MainItem, kMainItems + 1> kItems = {{
      {"", nullptr},
      {"Enter the PARAMETERS CHANGING MENU to edit the input data", EditMenus},
      {"General calculation, TEXT output ", RunMenu},
      {"Interested in source code?  Person to contact in and outside USA. ", CodeScreens},
      {"See the user manual", Manual},
      {"Resume system default or gateway to DOS", DosItem},
      {"View various of graphics", GraphsProgram},
      {"run ZOD program", Zod},
      {"run VESPERAL program", Vesper},
      // Quit is the main loop's own.
      {"QUIT this program", nullptr},
  }};
  return kItems;
}

namespace {

// The main bar with each item's help line.
const ui::BarSpec& MainBarWithHelp() {
  static const ui::BarSpec bar = [] {
    ui::BarSpec with_help = program::MainBar();
    for (int k = 1; k <= kMainItems; ++k) with_help.items[k - 1].help = MainItems()[k].help;
    return with_help;
  }();
  return bar;
}

}  // namespace

void DispatchMainItem(Calculator& calc, int item) {
  if (item < 1 || item > kMainItems) return;
  if (const MainRoutine routine = MainItems()[item].routine; routine != nullptr) routine(calc);
}

void RunCalculator(Calculator& calc) {
  ui::ScreenSetup(calc.ui.machine, calc.ui.display);
  params::ParamLoad(calc.param_path, calc.params, calc.working);
  params::RemoveUnfinishedSave(calc.param_path);
  calc.MenuSel = 1;
  for (;;) {
    TitleScreen(calc.ui, *calc.title_texts);
    calc.MenuSel = ui::MenuBar(calc.ui, MainBarWithHelp(), calc.MenuSel);
    if (calc.MenuSel == kQuitItem) break;
    DispatchMainItem(calc, calc.MenuSel);
    params::ParamSave(calc.param_path, calc.params);
  }
  params::ParamSave(calc.param_path, calc.params);
  calc.ui.console().Clear();
}

}  // namespace orb::calc
