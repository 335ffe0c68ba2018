// zod's command line. Without arguments it is the lab on its screen; --help and --version
// answer and end.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace orb::zod {

inline constexpr const char* kZodUsage = "usage: zod [--help] [--version]";

struct ZodCommand {
  enum class Action { kInteractive, kHelp, kVersion };
  Action action = Action::kInteractive;
};

// The command for the arguments after the program's name, or the one line that names what is
// wrong with them.
std::variant<ZodCommand, std::string> ParseZodCommand(const std::vector<std::string>& args);

// What --help prints.
std::string ZodHelpText();

}  // namespace orb::zod
