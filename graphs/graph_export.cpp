#include "graphs/graph_export.h"

#include <string>

#include "params/param_file.h"
#include "platform/png_snapshot.h"
#include "platform/svg_picture.h"
#include "runtime/program_end.h"
#include "ui/display_values.h"

namespace orb::graphs {

int ExportGraph(platform::Machine& machine, const GraphCommand& command, FILE* errors) {
  Graphs g(machine);
  if (!command.param_path.empty()) g.param_path = command.param_path;
  ui::ScreenSetup(machine, g.ui.display);
  try {
    params::ParamLoad(g.param_path, g.params, g.working);
  } catch (const runtime::ProgramEnd& end) {
    std::fprintf(errors, "orbgraph: %s\n%s\n", end.what(), kGraphUsage);
    return 2;
  }
  machine.SetTextMode();
  // Shapes are kept only for a picture in vectors.
  if (!command.svg_path.empty()) machine.graphics.RecordDrawing(true);
  if (!DrawGraphPicture(g, command.picture)) {
    std::fprintf(errors, "orbgraph: graph %s ended without showing its picture\n",
                 command.picture.Letter().c_str());
    return 1;
  }
  std::string error;
  if (!command.png_path.empty() &&
      !platform::WritePng(machine.graphics, command.png_path, &error,
                          platform::SnapshotShape::kNative, command.scale)) {
    std::fprintf(errors, "orbgraph: %s\n", error.c_str());
    return 1;
  }
  if (!command.svg_path.empty() &&
      !platform::WriteSvg(machine.graphics, command.svg_path, &error, command.scale)) {
    std::fprintf(errors, "orbgraph: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace orb::graphs
