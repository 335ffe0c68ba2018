// orbgraph --graph: one graph drawn on a machine without a terminal and written to files.
#pragma once

#include <cstdio>

#include "graphs/graph_command_line.h"
#include "platform/machine.h"

namespace orb::graphs {

// Draws command.picture on machine, whose keyboard gives PictureAnswers(command.picture) and
// then ends the run, and writes its files. Returns the exit status: 0 written, 1 a file could
// not be written, 2 the parameter file could not be read (nothing written then). Messages go to
// errors, after "orbgraph: ".
int ExportGraph(platform::Machine& machine, const GraphCommand& command, FILE* errors);

}  // namespace orb::graphs
