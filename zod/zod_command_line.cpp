#include "zod/zod_command_line.h"

#include "runtime/number_argument.h"

namespace orb::zod {

std::variant<ZodCommand, std::string> ParseZodCommand(const std::vector<std::string>& args) {
  ZodCommand command;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      command.action = ZodCommand::Action::kHelp;
      return command;
    }
    if (arg == "--version") {
      command.action = ZodCommand::Action::kVersion;
      return command;
    }
    if (arg == "--") continue;
    if (arg.starts_with("-")) return "unknown option " + runtime::Quoted(arg);
    return "unexpected argument " + runtime::Quoted(arg);
  }
  return command;
}

std::string ZodHelpText() {
  return std::string(kZodUsage) +
         "\n\n"
         "ZOD, the teaching lab of ORB: the package's formulas side by side with modern and\n"
         "precise ones, and the working of every number. Started by ORB's \"zOd\" item or by\n"
         "hand, it reads the site, date and surface from orb.dft in the current folder and\n"
         "never writes it; its own settings (the year of the precise sun, the model choices)\n"
         "are in zod.dft beside it.\n"
         "\n"
         "  --help       this text\n"
         "  --version    the program's version\n"
         "\n"
         "Keys: the arrows or a hot letter mark an item, Enter opens it; Esc or Q leaves.\n"
         "Settings: ORB_ADAPTER, ORB_GRAPHICS, ORB_SNAPSHOTS and ORB_MOUSE as for orbexe.\n";
}

}  // namespace orb::zod
