// The menu bar: one row of labels, each with a hot letter, the date on the right and the
// marked item's help line below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace orb::ui {

// The labels of a bar text such as "1.Edit@2.Run@...@9.Quit@" and what is derived from them.
struct BarLayout {
  std::vector<std::string> labels;  // labels[i - 1] is item i
  std::vector<int> hot;             // position (from 1) of each label's hot letter
  std::string text;                 // "  Edit  Run  ...  Quit  "
  std::string hot_code;             // "Ee01@Rr02@..."

  static BarLayout From(int n, const std::string& bar_text);
  // Column of item i's hot letter, and of the blank before item i's label.
  int HotColumn(int i) const;
  int MarkColumn(int i) const;
};

// Shows the bar with Sel marked (item 1 when Sel is none of 1..N) and lets the user move the
// mark until Enter; returns the chosen item. Items(1..N) then hold the labels in place of
// the help lines.
int MenuBar(Ui& ui, int Row, int N, int Sel, const std::string& BarText, ItemArray& Items);

// Draws the frame and the bar with Sel marked and an empty help row, and returns at once.
void MenuBarShow(Ui& ui, int Row, int N, int Sel, const std::string& BarText);

}  // namespace orb::ui
