// The menu bar: one row of labels, each with a hot letter, the date on the right and the
// marked item's help line below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/list_menu.h"
#include "ui/ui.h"

namespace orb::ui {

// A bar's items from 1: each its label, its hot letter (0 for none) and the help line shown
// below the bar while it is marked.
struct BarSpec {
  std::vector<MenuItem> items;
  int row = 1;
  // An item that Esc, and its own hot letter, choose at once, without Enter (0 for none): the
  // way out of a program whose bar is its main menu.
  int leave_item = 0;
};

// The items 1..n of a bar text as the package writes it ("1.Edit@2.Run@...@9.Quit@"): label i
// follows the first "i" and its dot, up to the next "@", and its hot letter is its first
// capital. The help lines are left empty for the caller.
BarSpec ParseBarText(std::string_view bar_text, int n);

// Where a bar's labels and hot letters stand on its row.
struct BarLayout {
  std::vector<std::string> labels;  // labels[i - 1] is item i
  std::vector<int> hot;             // position (from 1) of each label's hot letter, 0 for none
  std::string text;                 // "  Edit  Run  ...  Quit  "

  static BarLayout From(const BarSpec& bar);
  // Column of item i's hot letter, and of the blank before item i's label.
  int HotColumn(int i) const;
  int MarkColumn(int i) const;
  // The item whose marked label (" Run ") covers column col, 0 for none.
  int ItemAt(int col) const;
};

// Shows the bar with item sel marked (item 1 when sel is no item) and lets the user move the
// mark until Enter; returns the chosen item (from 1).
int MenuBar(Ui& ui, const BarSpec& bar, int sel);

// Draws the frame and the bar with item sel marked and an empty help row, and returns at once.
void MenuBarShow(Ui& ui, const BarSpec& bar, int sel);

}  // namespace orb::ui
