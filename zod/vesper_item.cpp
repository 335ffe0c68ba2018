#include "zod/vesper_item.h"

#include "platform/command_interpreter.h"

namespace orb::zod {

std::string VesperCommandLine(const Zod& z) {
  std::string line = "VESPER --year " + std::to_string(z.year()) + " --sun " +
                     (z.settings.sun == SunChoice::kPrecise ? "precise" : "package");
  if (z.param_path != params::kParamFileName) {
    line += " --param-file " + platform::ShellQuote(z.param_path);
  }
  return line;
}

void VesperItem(Zod& z) {
  z.ui.machine.shell.Run(VesperCommandLine(z));
  // As the calculator's item 8 does: the screen cleared, text mode, and the bar drawn again.
  z.ui.machine.console().Clear();
  z.ui.machine.SetTextMode();
}

}  // namespace orb::zod
