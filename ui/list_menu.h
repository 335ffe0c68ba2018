// The list menu: a vertical list of lines hanging below a bar label or in a titled box with
// a help line at its foot, and the form: a box whose lines carry values the user edits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/limit.h"
#include "ui/ui.h"

namespace orb::ui {

// One line of a menu: its text, the letter that marks it (0 for none) and the help line a
// bar shows for it.
struct MenuItem {
  std::string text;
  char hot_key = 0;
  std::string help;
};

struct MenuSpec {
  std::string title;
  std::vector<MenuItem> items;
};

// Where a list stands: hanging from the menu bar at column col, or in a box with its title
// at (row, col).
enum class ListPlace { kDropDown, kBox };

struct ListSpec {
  MenuSpec menu;
  ListPlace place = ListPlace::kDropDown;
  int col = 1;
  int row = 1;
};

// Lets the user mark one of the items and choose it with Enter, and returns the item chosen
// (from 1). The last item is marked first; its hot letter, a digit or an arrow moves the mark.
int ListMenu(Ui& ui, const ListSpec& list_spec);

// One line of a form: a value the user may change within its limits, a separator that Up
// and Down step over, or the exit line, the only way out.
struct FormLine {
  enum class Kind { kValue, kSeparator, kExit };
  MenuItem item;
  Kind kind = Kind::kValue;
  std::string value;  // shown beside the text (value lines)
  Limit max;
  Limit min;
};

struct FormSpec {
  std::string title;
  int col = 1;
  int row = 1;
  std::vector<FormLine> lines;
};

struct FormResult {
  int line = 0;  // the exit line the form was left through (from 1)
  // When a value was taken: the right-trimmed values of all lines, element 0 for line 1
  // ("^" for a separator, ">>>" for the exit line).
  std::optional<std::vector<std::string>> values;
};

// Shows the form in a box like a list's, with the exit line marked, until Enter on the exit
// line. Enter on a value line reads a new value there, which the line's limits check before
// it is taken (CheckFieldLimits).
FormResult FormMenu(Ui& ui, const FormSpec& form_spec);

// The help line at the foot of a box BoxW columns wide.
std::string BoxHelpText(int BoxW);

inline constexpr const char* kAboveMaximum = "The input value exceeds the maximum range--";
inline constexpr const char* kBelowMinimum = "The input value lower than the minimum range--";
inline constexpr const char* kWrongSelection = "Wrong selection, hit esc key to select";

// Why a form refuses a typed value, and the Notice mode it is shown in at row 24, column 5.
struct FieldRefusal {
  std::string message;
  int mode = 1;
};

// The limits of one form line applied to a typed text (its number value; a text without one
// counts as 0). A number too large for single precision is refused even where the line sets
// no limit, with single precision's own limit in the message.
std::optional<FieldRefusal> CheckFieldLimits(const std::string& text, const Limit& max,
                                             const Limit& min);

}  // namespace orb::ui
