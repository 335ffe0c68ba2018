// The viewer's command line: only its first argument counts.
#pragma once

#include <string_view>

namespace orb::viewer {

// Sub-screen mode (the calculator's "OrbHelp /s"): the first argument's first character, after
// an optional "-" or "/", is S or s. The lists then open over whatever the screen holds and the
// screen is left as it was found.
bool sub_screen_switch(std::string_view first_argument);
bool sub_screen_switch(int argc, const char* const* argv);

}  // namespace orb::viewer
