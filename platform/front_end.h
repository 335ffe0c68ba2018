// What shows the re-created PC to a person: a terminal, or a script in a test.
#pragma once

#include <stdexcept>

#include "platform/fd_wait.h"

namespace orb::platform {

// Thrown by a front end whose keys come from a script when a program waits for a key that the
// script does not have: a test whose script is short ends instead of hanging, and a run that
// takes a picture ends at the wait it was taken for.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("the key script has run out") {}
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Shows the screen as it is now and moves the keys typed so far into the keyboard queue.
  // With wait set it blocks, without using the processor, until at least one key arrived.
  virtual void Sync(bool wait) = 0;
  // As Sync(true), but the wait also ends when fd has one of events (as poll(2) sees them):
  // true when it has, false when a key arrived. A front end without keys of its own waits for
  // fd alone.
  virtual bool SyncUntil(int fd, short events) {
    WaitForFd(fd, events);
    return true;
  }
  // Shows the screen as it is now, at once, even where Sync would wait for the next frame: each
  // step of an animation is seen. Keys are left where they are.
  virtual void Show() {}
  // Hands the terminal to a child program, and takes it back afterwards.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace orb::platform
