// vesper: ORB's sun path in motion, started by the calculator's item 8, by ZOD, or by hand; with
// --png, --svg or --gif, the view or its animation written without a screen.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/batch_front_end.h"
#include "platform/package_notice.h"
#include "platform/standard_output.h"
#include "platform/terminal/program_main.h"
#include "runtime/program_end.h"
#include "vesper/vesper.h"
#include "vesper/vesper_command_line.h"
#include "vesper/vesper_export.h"
#include "vesper/vesper_start.h"

int main(int argc, char** argv) {
  using namespace orb;
  const auto parsed = vesper::ParseVesperCommand(std::vector<std::string>(argv + 1, argv + argc),
                                                 platform::SystemClock().Now().year);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "vesper: %s\n%s\n", problem->c_str(), vesper::kVesperUsage);
    return 2;
  }
  const auto& command = *std::get_if<vesper::VesperCommand>(&parsed);  // the other is above
  switch (command.action) {
    case vesper::VesperCommand::Action::kHelp:
      return platform::PrintAndCloseStandardOutput("vesper", vesper::VesperHelpText());
    case vesper::VesperCommand::Action::kVersion:
      return platform::PrintAndCloseStandardOutput("vesper", platform::VersionText("vesper"));
    case vesper::VesperCommand::Action::kExport: {
      platform::BatchMachine batch({});
      return vesper::ExportVesper(batch.machine, command, stderr);
    }
    case vesper::VesperCommand::Action::kInteractive:
      break;
  }
  return platform::RunOnTerminal("vesper", [&](platform::Machine& machine) {
    vesper::Vesper v(machine);
    vesper::ApplyStartOptions(command, v);
    return runtime::RunToEnd([&] {
      vesper::RunVesper(v);
      machine.SetTextMode();
    });
  });
}
