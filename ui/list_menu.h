// The list menu: a vertical list of lines hanging below a bar label ("BAR" style), in a
// titled box with a help line at its foot (empty style), or a form whose lines carry values
// the user edits (any other style: the style text holds the values).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/limit.h"
#include "ui/ui.h"

namespace orb::ui {

// Lets the user mark one of Items(1..N) and choose it with Enter, and returns the item
// chosen. The last item is marked first. Items(0) is the title. ItemKeys is the hot-key
// code, one "@"-closed entry per item ("aA101@Bb202@"). Style "BAR" hangs the list from the
// menu bar at column Col; "" draws a box with its title at (Row, Col).
//
// Any other Style makes a form: Style holds one "@"-closed value per item, shown beside its
// line. A value "^" marks a separator that Up and Down step over; a value beginning with ">"
// marks the exit line, the only way out, and the item returned. Enter on another line reads
// a new value there, which MaxLimits and MinLimits (fields "X": no limit, "!...": allowed
// answers, else a number) check before it is taken (CheckFieldLimits). On return Style is
// unchanged when nothing was taken, else the right-trimmed values of all items, each closed
// by "@".
int ListMenu(Ui& ui, int Col, int Row, int N, const ItemArray& Items, std::string& Style,
             const std::string& MaxLimits, const std::string& MinLimits,
             const std::string& ItemKeys);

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
