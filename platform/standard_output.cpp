#include "platform/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/write_all.h"

namespace orb::platform {
namespace {

constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// Whatever stdio still holds for standard output goes first, then the descriptor is closed.
// A descriptor closed before the program started has nothing to lose (EBADF).
bool FlushedAndClosed() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) return false;
  return close(kStandardOutput) == 0 || errno == EBADF;
}

}  // namespace

int PrintAndCloseStandardOutput(std::string_view program, std::string_view text) {
  if (WriteAll(kStandardOutput, text) && FlushedAndClosed()) return 0;
  const std::string complaint =
      std::string(program) + ": cannot write standard output: " + std::strerror(errno) + "\n";
  // Nothing more can be done when standard error itself cannot be written.
  (void)WriteAll(kStandardError, complaint);
  return 1;
}

}  // namespace orb::platform
