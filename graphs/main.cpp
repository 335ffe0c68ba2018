// orbgraph: the graphs program, started by the calculator's "Graphs" item; with --graph, one
// graph written as a picture without a screen.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "graphs/graph_command_line.h"
#include "graphs/graph_export.h"
#include "graphs/graph_picture.h"
#include "graphs/graphs.h"
#include "platform/headless/batch_front_end.h"
#include "platform/package_notice.h"
#include "platform/standard_output.h"
#include "platform/terminal/program_main.h"
#include "runtime/program_end.h"

int main(int argc, char** argv) {
  using namespace orb;
  const auto parsed = graphs::ParseGraphCommand(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "orbgraph: %s\n%s\n", problem->c_str(), graphs::kGraphUsage);
    return 2;
  }
  const auto& command = *std::get_if<graphs::GraphCommand>(&parsed);  // the other is above
  switch (command.action) {
    case graphs::GraphCommand::Action::kHelp:
      return platform::PrintAndCloseStandardOutput("orbgraph", graphs::GraphHelpText());
    case graphs::GraphCommand::Action::kVersion:
      return platform::PrintAndCloseStandardOutput("orbgraph", platform::VersionText("orbgraph"));
    case graphs::GraphCommand::Action::kPicture: {
      platform::BatchMachine batch(graphs::PictureAnswers(command.picture));
      return graphs::ExportGraph(batch.machine, command, stderr);
    }
    case graphs::GraphCommand::Action::kInteractive:
      break;
  }
  return platform::RunOnTerminal("orbgraph", [](platform::Machine& machine) {
    graphs::Graphs g(machine);
    return runtime::RunToEnd([&] { graphs::RunGraphs(g); });
  });
}
