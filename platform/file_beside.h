// The new file that a writer fills beside a name before the name is given to it.
#pragma once

#include <sys/types.h>

#include <string>

namespace orb::platform {

// A new, empty file beside path under a hidden name nothing holds yet (".<name>.<pid>.<n>"),
// created with mode less the umask. Returns its descriptor, or -1 with errno set when the
// folder takes no new file.
int CreateFileBeside(const std::string& path, std::string* name, mode_t mode = 0666);

}  // namespace orb::platform
