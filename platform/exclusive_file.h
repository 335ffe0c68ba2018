// Making a file that must not replace one already there, and never shows half its text: the
// text goes into a hidden file beside it, which is then linked under the name. link(2) fails
// when the name is taken, so a file made at the same moment by someone else is kept, and the
// name only ever appears with the whole text behind it.
#pragma once

#include <string>

namespace orb::platform {

enum class ExclusiveCreate {
  kCreated,
  kAlreadyThere,  // something of that name is there (a file, a folder, a link); left alone
  kFailed,        // errno tells why; nothing is left behind
};

// The new file gets the mode a plain new file gets (0666 less the umask).
ExclusiveCreate CreateFileExclusively(const std::string& path, const std::string& text);

}  // namespace orb::platform
