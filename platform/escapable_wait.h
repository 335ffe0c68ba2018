// A wait the user can give up with Esc: for a printer that may never answer.
#pragma once

#include "platform/machine.h"

namespace orb::platform {

// Blocks, without using the processor, until fd has one of events (poll(2)): true; or until Esc
// is typed on machine's keyboard: false. Other keys typed meanwhile are taken and dropped, since
// nothing waits for them. Without a machine only fd ends the wait.
bool WaitUnlessEscaped(Machine* machine, int fd, short events);

}  // namespace orb::platform
