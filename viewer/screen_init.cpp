#include "viewer/screen_init.h"

#include <cctype>
#include <cstdlib>

#include "platform/bios.h"

namespace orb::viewer {

void screen_init(ScreenLayer& s, const char* mmmode) {
  const platform::Bios& bios = s.machine.bios;
  using namespace platform::equipment;
  if ((bios.equipment_byte & kVideoMask) == kVideoMono80) {
    s.page_seg = kMonoPage;
    s.mono = true;
  } else {
    s.page_seg = kColourPage;
    s.mono = bios.video_mode == 2;
  }
  s.cols = static_cast<int16_t>(bios.screen_columns);
  if (mmmode != nullptr) {
    const int letter = std::toupper(static_cast<unsigned char>(mmmode[0]));
    if (letter == 'B') s.mono = true;
    if (letter == 'M') {
      s.mono = true;
      s.page_seg = kMonoPage;
    }
  }
  // The pause is slept, so there is no loop to calibrate against the timer.
  s.delay_unit = platform::TickLength(4) / 40;
  // The re-created PC starts with its cursor hidden where DOS would have left it showing; the
  // shape's scan lines are kept, shown.
  s.saved_shape = s.machine.screen.cursor_shape() & ~platform::TextScreen::kCursorHidden;

  Window screen;
  screen.width = s.cols;
  screen.height = s.screen_rows;
  screen.attr = 7;
  screen.fill = ' ';
  screen.right_limit = 80;
  s.windows.clear();
  s.windows.push_back(screen);
}

void screen_init(ScreenLayer& s) {
  screen_init(s, std::getenv("MMMODE"));
}

}  // namespace orb::viewer
