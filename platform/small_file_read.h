// A small text file read whole, as a settings file is: bounded, never blocking on a named pipe,
// and never anything but a regular file.
#pragma once

#include <cstddef>
#include <string>

namespace orb::platform {

struct SmallFileRead {
  enum class Status { kRead, kMissing, kRefused };
  Status status = Status::kRead;
  std::string text;     // the content, when read
  std::string problem;  // why not: "zod.dft: Permission denied", "zod.dft is a folder, not a file"
};

// The file at path, up to max_bytes; a longer one is refused ("zod.dft is longer than 4096
// bytes"). A name that does not exist, or whose folder does not, is kMissing.
SmallFileRead ReadSmallFile(const std::string& path, size_t max_bytes);

}  // namespace orb::platform
