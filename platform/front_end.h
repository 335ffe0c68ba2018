// What shows the re-created PC to a person: a terminal, or a script in a test.
#pragma once

#include <chrono>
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
  // Moves the keys typed so far into the keyboard queue. Without wait it draws nothing: a poll
  // is the program asking for keys, not for its screen to be seen. With wait set it shows the
  // screen as it is now, the one the user answers, and blocks, without using the processor,
  // until at least one key arrived.
  virtual void Sync(bool wait) = 0;
  // As Sync(true), but the wait also ends when fd has one of events (as poll(2) sees them):
  // true when it has, false when a key arrived. A front end without keys of its own waits for
  // fd alone.
  virtual bool SyncUntil(int fd, short events) {
    WaitForFd(fd, events);
    return true;
  }
  // As Sync(true), but the wait also ends once timeout has passed, as a frame of an animation
  // ends: the screen is shown, and the wait costs no processor time. A front end without a
  // timer of its own waits for the key.
  virtual void SyncFor(std::chrono::milliseconds timeout) {
    (void)timeout;
    Sync(true);
  }
  // Shows the screen as it is now, at once, even where ShowFrame would wait for the next frame:
  // each step of an animation is seen. Keys are left where they are.
  virtual void Show() {}
  // Shows the screen as it is now once a frame's time has passed since it was last shown: a
  // drawing that takes long is seen as it grows, at a rate the front end keeps up with.
  virtual void ShowFrame() {}
  // Hands the terminal to a child program, and takes it back afterwards.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Between the two, once a child program has failed: what it wrote stays readable until the
  // user presses a key. A front end without a terminal to hand over has nothing to keep.
  virtual void PauseAfterFailedChild() {}
};

}  // namespace orb::platform
