// The viewer's command line: only its first argument counts.
#pragma once

#include <string>
#include <string_view>

namespace orb::viewer {

// Sub-screen mode (the calculator's "OrbHelp /s"): the first argument's first character, after
// an optional "-" or "/", is S or s. The lists then open over whatever the screen holds and the
// screen is left as it was found.
bool SubScreenSwitch(std::string_view first_argument);
bool SubScreenSwitch(int argc, const char* const* argv);

enum class Request { kView, kHelp, kVersion, kUnknownOption };

struct CommandLine {
  Request request = Request::kView;
  bool sub_screen = false;
  std::string unknown_option;  // the argument as typed, for kUnknownOption
};

// What the first argument asks for. The switch keeps its old reading; "--help" (or "-h") and
// "--version" are answered; "--" ends the options, so the manual is shown; any other argument
// that begins with "-" (other than "-" alone) is an unknown option. A word or a "/x" that is not
// the switch is not looked at, as before.
CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace orb::viewer
