#include "platform/fd_wait.h"

#include <poll.h>

#include <cerrno>

namespace orb::platform {

void WaitForFd(int fd, short events) {
  pollfd watched{fd, events, 0};
  while (poll(&watched, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace orb::platform
