// Waiting on a file descriptor without using the processor.
#pragma once

namespace orb::platform {

// Blocks until fd has one of events as poll(2) sees them, or an error or hang-up, which poll
// always reports.
void WaitForFd(int fd, short events);

}  // namespace orb::platform
