/*
 * Parses the bar's text on the first call and returns that same object afterwards.
 */
#include "program/main_bar.h"

namespace orb::program {

const ui::BarSpec& MainBar() {
  static const ui::BarSpec bar = ui::ParseBarText(kMainBarText, kMainBarItems);
  return bar;
}

}  // namespace orb::program
