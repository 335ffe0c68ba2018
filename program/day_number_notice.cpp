/*
 * Returns the calendar's day number for a rejected date too, after showing the notice.
 */
#include "program/day_number_notice.h"

#include <string>

#include "model/calendar.h"
#include "ui/notice.h"

namespace orb::program {

int16_t DayNumberWithNotice(ui::Ui& ui, int16_t month, int16_t day) {
  const model::DayNumberResult date = model::DayNumber(month, day);
  if (date.rejected) {
    // Blanks columns 8 to 78, so no older text shows beside the message.
    ui.PrintAt(23, 8, std::string(71, ' '));
    ui::Notice(ui, 23, 8, std::string(kNoSuchDay), 0);
  }
  return date.xn;
}

}  // namespace orb::program
