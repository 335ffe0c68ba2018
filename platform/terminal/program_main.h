// The start and end that orbexe and orbgraph share: the re-created PC on the user's terminal,
// the program run on it, and the terminal given back before any closing message is printed.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"
#include "platform/program_outcome.h"
#include "platform/terminal/terminal_front_end.h"

namespace orb::platform {

// Runs program on a machine with the system clock, the adapter from the environment, the
// command interpreter (finding programs beside this executable first) and the terminal
// front end. Returns the exit status; a terminal that cannot be used is reported as
// "<name>: <why>" with status 1. options: what the program asks of the terminal beyond the
// usual (the viewer takes Ctrl+Z as a key).
int RunOnTerminal(const char* name, const std::function<ProgramOutcome(Machine&)>& program,
                  TerminalOptions options = {});

}  // namespace orb::platform
