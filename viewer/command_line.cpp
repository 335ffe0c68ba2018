#include "viewer/command_line.h"

namespace orb::viewer {

bool sub_screen_switch(std::string_view first_argument) {
  if (!first_argument.empty() && (first_argument[0] == '-' || first_argument[0] == '/'))
    first_argument.remove_prefix(1);
  return !first_argument.empty() && (first_argument[0] == 'S' || first_argument[0] == 's');
}

bool sub_screen_switch(int argc, const char* const* argv) {
  return argc > 1 && argv[1] != nullptr && sub_screen_switch(std::string_view(argv[1]));
}

}  // namespace orb::viewer
