// Writing a whole buffer to a file descriptor: the terminal's bytes, a file being saved.
#pragma once

#include <string_view>

namespace orb::platform {

// Writes all of bytes, again after short and interrupted writes. Returns false, with errno
// telling why, when the rest cannot be written; a write that takes nothing counts as a full
// device (ENOSPC). Not for signal handlers: terminal_restore keeps its own.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace orb::platform
