/*
 * Builds the colours and graphics geometry for either kind of adapter and, at set-up, replaces the
 * caller's whole table with the one that fits the machine.
 */
#include "ui/display_values.h"

namespace orb::ui {

DisplayValues ColourDisplayValues() {
  return DisplayValues{};
}

DisplayValues MonoDisplayValues() {
  DisplayValues d;
  // Slot 0 stays 0 as the background, so text in the other slots shows at 15 on it.
  d.Colr = {0, 15, 15, 15, 15, 15, 15, 15};
  d.bar_hot = {15, 0};
  d.bar_marked = {15, 0};
  d.bar_help = {0, 15};
  d.frame_tag = {0, 15};
  d.box_items = 15;
  d.title_text = 15;
  d.contact_text = {15, 15, 15, 15, 15, 15};
  d.ScreenW = platform::kMonoWidth;
  d.ScreenH = platform::kMonoHeight;
  d.GraphMode = platform::graphics_mode::kMono720;
  d.PixelAspect = platform::kPixelAspectMono;
  return d;
}

bool IsMono(const platform::Machine& machine) {
  using namespace platform::equipment;
  return (machine.bios.equipment_byte & kVideoMask) == kVideoMono80;
}

void ScreenSetup(platform::Machine& machine, DisplayValues& display) {
  machine.SetTextMode();
  display = IsMono(machine) ? MonoDisplayValues() : ColourDisplayValues();
}

}  // namespace orb::ui
