// The calculator's main menu: the nine-item bar and what each item does.
#pragma once

#include <array>

#include "calc/calculator.h"
#include "program/main_bar_text.h"

namespace orb::calc {

inline constexpr int kMainItems = program::kMainBarItems;
inline constexpr int kQuitItem = 9;

using MainRoutine = void (*)(Calculator&);

struct MainItem {
  const char* help;     // the line under the bar while the item is marked
  MainRoutine routine;  // null: the item is the main loop's own (Quit)
};

// Items 1-9 of the main bar, index 0 unused.
const std::array<MainItem, kMainItems + 1>& MainItems();

// Carries out main-menu item `item` (1-8).
void DispatchMainItem(Calculator& calc, int item);

}  // namespace orb::calc
