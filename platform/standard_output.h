// What a program prints on its standard output when it runs without a screen (its help, its
// version, a report), and the check that all of it got out: a full disk or a closed pipe is
// said on standard error, never passed over.
#pragma once

#include <string_view>

namespace orb::platform {

// Writes text whole to standard output and closes it, so that an error the system keeps for
// the close (a full disk behind a network file system) is seen as well. Returns the exit
// status: 0, or 1 after "<program>: cannot write standard output: <reason>" on standard
// error. The program writes nothing more to standard output after it.
int PrintAndCloseStandardOutput(std::string_view program, std::string_view text);

}  // namespace orb::platform
