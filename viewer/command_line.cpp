#include "viewer/command_line.h"

namespace orb::viewer {

bool SubScreenSwitch(std::string_view first_argument) {
  if (!first_argument.empty() && (first_argument[0] == '-' || first_argument[0] == '/'))
    first_argument.remove_prefix(1);
  return !first_argument.empty() && (first_argument[0] == 'S' || first_argument[0] == 's');
}

bool SubScreenSwitch(int argc, const char* const* argv) {
  return argc > 1 && argv[1] != nullptr && SubScreenSwitch(std::string_view(argv[1]));
}

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  if (argc < 2 || argv[1] == nullptr) return line;
  const std::string_view first(argv[1]);
  // "--" ends the options, and the viewer takes nothing else: the manual as without it.
  if (first == "--") return line;
  if (SubScreenSwitch(first)) {
    line.sub_screen = true;
  } else if (first == "--help" || first == "-h") {
    line.request = Request::kHelp;
  } else if (first == "--version") {
    line.request = Request::kVersion;
  } else if (first.size() > 1 && first[0] == '-') {
    line.request = Request::kUnknownOption;
    line.unknown_option = first;
  }
  return line;
}

}  // namespace orb::viewer
