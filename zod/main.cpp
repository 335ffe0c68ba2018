// zod: ORB's teaching lab, started by the calculator's "zOd" item or by hand.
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
#include "zod/compare_batch.h"
#include "zod/constant_clear_batch.h"
#include "zod/ground_output.h"
#include "zod/working_batch.h"
#include "zod/year_error_export.h"
#include "zod/zod.h"
#include "zod/zod_command_line.h"

namespace {

// A table made without a screen: written to standard output, or its problem said with the bad
// input's status.
int Written(const std::string& text, const std::string& problem) {
  if (!problem.empty()) {
    std::fprintf(stderr, "zod: %s\n", problem.c_str());
    return 2;
  }
  return orb::platform::PrintAndCloseStandardOutput("zod", text);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orb;
  const auto parsed = zod::ParseZodCommand(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "zod: %s\n%s\n", problem->c_str(), zod::kZodUsage);
    return 2;
  }
  const auto& command = *std::get_if<zod::ZodCommand>(&parsed);  // the other is above
  switch (command.action) {
    case zod::ZodCommand::Action::kHelp:
      return platform::PrintAndCloseStandardOutput("zod", zod::ZodHelpText());
    case zod::ZodCommand::Action::kVersion:
      return platform::PrintAndCloseStandardOutput("zod", platform::VersionText("zod"));
    case zod::ZodCommand::Action::kCompare: {
      const zod::CompareOutput out = zod::CompareOutputFor(command.compare, zod::kSettingsFileName,
                                                           platform::SystemClock().Now().year);
      return Written(out.text, out.problem);
    }
    case zod::ZodCommand::Action::kErrorYear:
    case zod::ZodCommand::Action::kGraph: {
      platform::BatchMachine batch({});
      return zod::RunZodBatch(batch.machine, command, stderr);
    }
    case zod::ZodCommand::Action::kGroundLevel: {
      const zod::GroundBatch batch = zod::GroundLevelBatch(command.ground, zod::kSettingsFileName);
      return Written(batch.text, batch.problem);
    }
    case zod::ZodCommand::Action::kConstant:
    case zod::ZodCommand::Action::kClearDay: {
      const zod::LabTable table = command.action == zod::ZodCommand::Action::kConstant
                                      ? zod::LabTable::kConstant
                                      : zod::LabTable::kClearDay;
      const zod::CompareOutput out =
          zod::LabTableOutputFor(table, command.compare, zod::kSettingsFileName);
      return Written(out.text, out.problem);
    }
    case zod::ZodCommand::Action::kWorking: {
      const zod::CompareOutput out =
          zod::WorkingOutputFor(command.working, command.compare, zod::kSettingsFileName,
                                platform::SystemClock().Now().year);
      return Written(out.text, out.problem);
    }
    case zod::ZodCommand::Action::kInteractive:
      break;
  }
  return platform::RunOnTerminal("zod", [](platform::Machine& machine) {
    zod::Zod z(machine);
    return runtime::RunToEnd([&] { zod::RunZod(z); });
  });
}
