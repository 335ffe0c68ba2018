// A pause on the bare terminal, while curses has handed it to the shell: the text is written
// and any one key ends the pause.
#pragma once

#include <string_view>

namespace orb::platform::terminal {

// Writes text to out_fd and waits, without using the processor, for one key on in_fd, read
// without echo or line editing where in_fd is a terminal, whose modes are then put back.
void PauseForAnyKey(int in_fd, int out_fd, std::string_view text);

}  // namespace orb::platform::terminal
