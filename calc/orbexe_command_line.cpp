#include "calc/orbexe_command_line.h"

#include <new>
#include <string>

#include "calc/batch_options.h"
#include "calc/batch_report.h"
#include "calc/batch_run.h"
#include "calc/orbexe_usage.h"
#include "calc/param_file_init.h"
#include "platform/package_notice.h"
#include "platform/standard_output.h"
#include "platform/write_all.h"

namespace orb::calc {
namespace {

constexpr int kStandardError = 2;

void Complain(const std::string& text) {
  // Nothing more can be done when standard error itself cannot be written.
  (void)platform::WriteAll(kStandardError, text);
}

int BadInput(const std::string& problem) {
  Complain("orbexe: " + problem + "\n" + kUsageLine + "\n");
  return kBadInputStatus;
}

int Print(const std::string& text) {
  return platform::PrintAndCloseStandardOutput("orbexe", text);
}

}  // namespace

std::optional<int> RunOrbexeCommandLine(std::span<const std::string_view> args) {
  const auto parsed = ParseCommandLine(args);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return BadInput(*problem);
  const CommandLine& line = std::get<CommandLine>(parsed);
  switch (line.kind) {
    case CommandKind::kHelp:
      return Print(OrbexeHelpText());
    case CommandKind::kVersion:
      return Print(platform::VersionText("orbexe"));
    case CommandKind::kInit: {
      const InitOutcome outcome = InitParamFile(params::kParamFileName);
      if (outcome.status != 0) {
        Complain(outcome.message + "\n");
        return outcome.status;
      }
      return Print(outcome.message + "\n");
    }
    case CommandKind::kReport: {
      std::string text;
      try {
        text = BatchReportText(line.report);
      } catch (const BatchInputError& error) {
        return BadInput(error.what());
      } catch (const std::bad_alloc&) {
        // The whole text is made before any of it is written; a list of sites can make more
        // of it than the memory holds. Said, rather than ended by the runtime.
        text = std::string();
        Complain(
            "orbexe: not enough memory for the whole report; a sites file can be given in "
            "parts\n");
        return 1;
      }
      return Print(text);
    }
    case CommandKind::kInteractive:
      break;
  }
  return std::nullopt;
}

}  // namespace orb::calc
