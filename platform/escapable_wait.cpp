#include "platform/escapable_wait.h"

#include "platform/fd_wait.h"
#include "platform/keys.h"

namespace orb::platform {

bool WaitUnlessEscaped(Machine* machine, int fd, short events) {
  if (machine == nullptr) {
    WaitForFd(fd, events);
    return true;
  }
  while (!machine->WaitForKeyOr(fd, events)) {
    if (machine->Inkey() == keys::kEscape) return false;
  }
  return true;
}

}  // namespace orb::platform
