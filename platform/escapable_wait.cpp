#include "platform/escapable_wait.h"

#include "platform/fd_wait.h"
#include "platform/keys.h"

namespace orb::platform {

bool WaitUnlessEscaped(Keyboard* keyboard, int fd, short events) {
  if (keyboard == nullptr) {
    WaitForFd(fd, events);
    return true;
  }
  while (!keyboard->WaitForKeyOr(fd, events)) {
    if (keyboard->Inkey() == keys::kEscape) return false;
  }
  return true;
}

}  // namespace orb::platform
