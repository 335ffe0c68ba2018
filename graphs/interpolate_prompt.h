// The date prompt under the graphs of declination, equation of time and radiation: the user
// types dates to read values off the curve, and anything without a "/" leaves the graph.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/ui.h"

namespace orb::graphs {

inline constexpr const char* kInterpolationPrompt =
    "Interpolation: enter date in <mm/dd> format, else to EXIT ";

// An accepted date as typed (rounded) and its day number: 2/29 stays 2/29 on day 60.
struct InterpolatedDate {
  int16_t month = 0;
  int16_t day = 0;
  int16_t n = 0;
};

// Asks at row 22, column 8 for a date "mm/dd" until a text without "/" comes; then back to
// text mode 0. An impossible day is reported by the calendar's notice on row 23, and such a
// date, a month outside 1-12 or parts that are not numbers, asks again. For every accepted date
// show is called, to print and draw the graph's own result.
void InterpolatePrompt(ui::Ui& ui, const std::function<void(const InterpolatedDate&)>& show);
// The same for a graph that needs only the day number.
void InterpolatePrompt(ui::Ui& ui, const std::function<void(int16_t n)>& show);

}  // namespace orb::graphs
