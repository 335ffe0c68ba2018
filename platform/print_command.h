// Handing a print job to a command, such as "lp".
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace orb::platform {

// Runs command with job on its standard input and waits for it. The command is the user's own
// setting, a shell command line ("lp -d office", "iconv -f CP437 | lpr"), so /bin/sh runs it as
// written; the job's bytes reach it only through the pipe, never through a command line. Its
// own output goes to /dev/null, since the screen belongs to the program. True when it took
// the job: it ran and ended with status 0. An empty command takes nothing.
//
// The command runs in a process group of its own, and the waits for it keep machine's keyboard
// (when given) live: Esc there ends every process of the group, and the job is not taken, as a
// command that never reads it or never ends would otherwise hold the program for ever. The
// group also ends when the program ends during the wait (Ctrl+C, a crash).
bool RunPrintCommand(const std::string& command, std::string_view job, Machine* machine = nullptr);

}  // namespace orb::platform
