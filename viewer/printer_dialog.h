// The dialog that asks the user what to do when the printer does not take a byte.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/screen_layer.h"

namespace orb::viewer {

// What the dialog says the printer is, from its status: bit 7 off line, else bit 5 out of
// paper, else confused.
std::string_view PrinterTrouble(uint8_t status);

// Shows the "Printer error" window for the printer LPT1 with its status, drops the keys typed
// before it came up and waits for a new one. Returns true to send the byte again, false when
// the user cancels the print with Esc.
bool printer_error(ScreenLayer& s, uint8_t status);

}  // namespace orb::viewer
