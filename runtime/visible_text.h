// Outside text made safe to show in a message on the terminal: a file's bytes may hold
// control sequences that would retitle the window or clear the screen, and any amount of
// them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orb::runtime {

// At most max_characters characters of the text, followed by "..." when there is more.
// Printable ASCII and well-formed UTF-8 stay as they are; a control byte (C0 or DEL) and a
// byte that is no part of a well-formed UTF-8 character become "\xNN", a C1 control or a
// bidirectional formatting character "\uNNNN", and a backslash or a double quote is
// preceded by a backslash, so the excerpt can stand between quotes.
std::string VisibleExcerpt(std::string_view text, size_t max_characters = 20);

}  // namespace orb::runtime
