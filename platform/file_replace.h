// Writing a file that appears whole or not at all: the bytes go to a new file beside it, which
// is renamed over the file's place once it is complete. A failure leaves the old file (or no
// file) as it was, and no new file behind.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace orb::platform {

// Calls write on a new file in path's folder; when it returns true and the file is closed
// without error, the file is renamed to path. write returns false, with *why set, when it could
// not write everything. False, with *error set to "cannot write <path>: <why>", on any failure.
bool ReplaceFile(const std::string& path, const std::function<bool(FILE*, std::string* why)>& write,
                 std::string* error);

// The same for bytes held in memory.
bool ReplaceFileWithText(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace orb::platform
