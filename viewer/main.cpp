// orbhelp: the manual viewer, started by the calculator's "Help" item as "OrbHelp /s".
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/program_path.h"
#include "platform/spool_printer.h"
#include "platform/standard_output.h"
#include "platform/terminal/program_main.h"
#include "viewer/command_line.h"
#include "viewer/orbhelp.h"
#include "viewer/printer_channel.h"
#include "viewer/readme.h"
#include "viewer/usage.h"

int main(int argc, char** argv) {
  using namespace orb;
  const viewer::CommandLine line = viewer::ReadCommandLine(argc, argv);
  // Help, version and a bad option need neither the manual nor the terminal.
  std::ostringstream answer;
  if (const auto status = viewer::AnswerWithoutViewing(line, answer, std::cerr)) {
    const int written = platform::PrintAndCloseStandardOutput("orbhelp", answer.str());
    return *status != 0 ? *status : written;
  }
  const bool sub_screen = line.sub_screen;
  viewer::Readme readme;
  // Without a manual the viewer ends before it touches the terminal.
  if (!viewer::open_readme(readme, platform::OwnExecutablePath(), std::cout)) return 1;
  platform::TerminalOptions options;
  options.suspend_key_is_a_key = true;
  options.line_feed_is_a_key = true;
  return platform::RunOnTerminal(
      "orbhelp",
      [&](platform::Machine& machine) {
        viewer::ScreenLayer screen(machine);
        viewer::PrinterChannel lpt1(std::make_unique<platform::SpoolPrinter>(
            platform::PrinterDestinationFromEnvironment(), &machine));
        viewer::RunOrbHelp(screen, readme, lpt1, sub_screen);
        return platform::ProgramOutcome{};
      },
      options);
}
