// The display values every screen reads: the eight colour slots, the colours that differ
// between the adapters, and the graphics geometry, chosen once at start-up by the kind of
// display adapter.
#pragma once

#include <array>

#include "platform/graphics_screen.h"
#include "platform/machine.h"

namespace orb::ui {

// The graphs lay the EGA screen out on 340 of its 350 lines; the monochrome one on all 348.
inline constexpr int kEgaLayoutHeight = 340;

// COLOR fg, bg: text attributes 0-15 (16-31 blink).
struct TextColours {
  int fg = 7;
  int bg = 0;
  bool operator==(const TextColours&) const = default;
};

struct DisplayValues {
  // Text attributes 0-15. Slot 0: text background, bar and title foreground. 2: item text of
  // boxed and form lists. 3: normal text and frames, bar background. 4: hot letters, marked
  // bar item background. 7: marked bar item foreground. 1, 5, 6: free for the programs.
  std::array<int, 8> Colr{0, 9, 10, 11, 12, 13, 14, 15};

  // Where the monochrome screens do not simply take the slots' values, they keep the text
  // legible on the one bright colour: each screen's choice for this adapter.
  TextColours bar_hot{12, 11};     // the hot letters of the menu bar
  TextColours bar_marked{15, 12};  // the marked bar item
  TextColours bar_help{15, 12};    // the help line below the bar
  TextColours frame_tag{15, 12};   // a program's tag on the bar's frame
  int box_items = 10;              // item text of boxed and form lists, on Colr(0)
  int title_text = 14;             // the calculator's title screen, on Colr(0)
  // The contact screens' text, on Colr(0), picked by the seconds of the clock so that the
  // colour changes from one showing to the next.
  std::array<int, 6> contact_text{9, 10, 11, 12, 13, 14};

  int ScreenW = platform::kEgaWidth;                 // graphics width, pixels
  int ScreenH = kEgaLayoutHeight;                    // graphics height used for layout, pixels
  int GraphMode = platform::graphics_mode::kEga640;  // SCREEN mode of the graphs
  float PixelAspect = platform::kPixelAspectEga;     // height / width of one pixel
};

// The two columns of values, colour and monochrome, as one table each.
DisplayValues ColourDisplayValues();
DisplayValues MonoDisplayValues();

// True when the BIOS reports the 80 x 25 monochrome adapter (video bits 4-5 both set).
// The equipment byte is read afresh on every call.
bool IsMono(const platform::Machine& machine);

// Text mode 0, cleared, and the display values for the adapter found.
void ScreenSetup(platform::Machine& machine, DisplayValues& display);

}  // namespace orb::ui
