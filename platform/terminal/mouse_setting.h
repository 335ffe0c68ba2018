// Whether the programs take the terminal's mouse: the setting ORB_MOUSE.
#pragma once

namespace orb::platform::terminal {

// "off", in any case, leaves the mouse to the terminal (its own selection and paste); anything
// else, or nothing, has the terminal report clicks to the programs.
bool MouseWantedFromSetting(const char* value);

}  // namespace orb::platform::terminal
