// The toolkit's view of a program: its machine and its display values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "ui/display_values.h"

namespace orb::ui {

// middle between two frame characters ("▌" + blanks + "▐").
inline std::string Framed(char left, std::string_view middle, char right) {
  std::string line;
  line.reserve(middle.size() + 2);
  line += left;
  line += middle;
  line += right;
  return line;
}

struct Ui {
  explicit Ui(platform::Machine& m) : machine(m) {}

  platform::Machine& machine;
  DisplayValues display;
  // Shown on the menu bar's frame, at the right of row 24; empty for none.
  std::string frame_tag;

  int slot(int k) const { return display.Colr[k]; }
  platform::Console& console() { return machine.console(); }
  // COLOR Colr(fg), Colr(bg).
  void SlotColor(int fg, int bg) { console().SetColor(slot(fg), slot(bg)); }
  void SetColours(TextColours colours) { console().SetColor(colours.fg, colours.bg); }
  // LOCATE row, col: PRINT text; (CP437 bytes).
  void PrintAt(int row, int col, std::string_view text) {
    console().Locate(row, col);
    console().Print(text);
  }
};

}  // namespace orb::ui
