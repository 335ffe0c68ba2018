// Where programs are: our own executable, and other programs found the way the PC's
// command interpreter finds them (names compared without regard to case).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb::platform {

// The path the system started us from, resolved to the executable file.
std::string OwnExecutablePath();

// An executable file in dir whose name equals name when case is ignored.
std::optional<std::string> FindInDirectory(const std::string& dir, std::string_view name);

// name looked up first in own_dir, then in each directory of search_path (colon separated).
std::optional<std::string> FindProgram(std::string_view name, const std::string& own_dir,
                                       std::string_view search_path);

// Where a file delivered with the package lies beside an executable: <exe dir>/../share/orb/
// <name>. An installation puts the programs in bin/ and their data in share/orb/, and the
// build tree is laid out the same way, so one rule finds the data in both. Empty when the
// executable's path is unknown.
std::string DeliveredFilePath(std::string_view name, const std::string& executable_path);

// The delivered file beside our own executable, when it is there as a regular file.
std::optional<std::string> FindDeliveredFile(std::string_view name);

}  // namespace orb::platform
