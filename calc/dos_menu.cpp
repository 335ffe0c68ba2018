#include "calc/dos_menu.h"

#include <array>

#include "calc/main_menu.h"
#include "program/main_bar.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"

namespace orb::calc {
namespace {

constexpr int kMainDosItem = 5;  // "Dos" on the main bar

void DefaultData(Calculator& calc, const ListerSetup&) {
  // The file gets the defaults when the main menu saves after this item.
  params::ParamDefaults(calc.params);
}

void CommandInterpreter(Calculator& calc, const ListerSetup&) {
  platform::Machine& machine = calc.ui.machine;
  machine.SetTextMode();
  machine.console().Clear();
  machine.shell.Run("");
}

struct DosItem {
  const char* text;
  char hot_key;
  void (*utility)(Calculator&, const ListerSetup&);  // null: back to the main menu
};

constexpr std::array<DosItem, 4> kDosItems = {{
    {" a. resume default data", 'A', DefaultData},
    {" b. gateway to DOS, enter 'exit' to return ", 'B', CommandInterpreter},
    {" c. List any text file", 'C', ListTextFile},
    {program::kBackToMainMenuText, program::kBackToMainMenuLetter, nullptr},
}};

const ui::ListSpec& DosList() {
  static const ui::ListSpec list_spec = [] {
    ui::ListSpec list{{"Dos", {}}, ui::ListPlace::kDropDown, 25, 1};
    for (const DosItem& item : kDosItems) list.menu.items.push_back({item.text, item.hot_key, ""});
    return list;
  }();
  return list_spec;
}

}  // namespace

void DosMenu(Calculator& calc, const ListerSetup& lister) {
  ui::Ui& ui = calc.ui;
  for (;;) {
    const DosItem& chosen = kDosItems[ui::ListMenu(ui, DosList()) - 1];
    if (chosen.utility == nullptr) return;
    ui.SlotColor(3, 0);
    chosen.utility(calc, lister);
    ui::MenuBarShow(ui, program::MainBar(), kMainDosItem);
  }
}

void DosMenu(Calculator& calc) {
  DosMenu(calc, ListerSetup::FromEnvironment());
}

}  // namespace orb::calc
