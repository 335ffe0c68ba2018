// The day number of a date as the programs take it from the parameters: a date the calendar
// rejects is reported on row 23 before the computation goes on with day 0.
#pragma once

#include <cstdint>

#include "ui/ui.h"

namespace orb::program {

inline constexpr const char* kNoSuchDay = "Error entry, no such day in this month";

// model::DayNumber, with "Error entry, no such day in this month" shown at row 23, column 8
// (mode 0: it waits for a key and is wiped) when the day is beyond the month's last.
int16_t DayNumberWithNotice(ui::Ui& ui, int16_t month, int16_t day);

}  // namespace orb::program
