/*
 * Takes input from the keyboard's queue, turning to the front end only when that is empty. Both
 * plain-key calls go through InkeyEvent, so a click they take is remembered too.
 */
#include "platform/machine.h"

#include "platform/fd_wait.h"
#include "platform/keys.h"

namespace orb::platform {

std::string Machine::Inkey() {
  return InkeyEvent().key;
}

KeyEvent Machine::InkeyEvent() {
  if (keyboard.empty() && front_end_ != nullptr) front_end_->Sync(false);
  KeyEvent event = keyboard.TakeEvent();
  // A key without a click leaves the earlier place standing.
  if (event.click) last_click_ = event.click;
  return event;
}

void Machine::WaitForKey() {
  while (keyboard.empty() && front_end_ != nullptr) front_end_->Sync(true);
}

bool Machine::WaitForKeyFor(std::chrono::milliseconds timeout) {
  if (!keyboard.empty()) return true;
  if (front_end_ == nullptr) {
    clock.Sleep(timeout);
    return false;
  }
  // Called once, not in a loop, so the queue tells whether a key came in time.
  front_end_->SyncFor(timeout);
  return !keyboard.empty();
}

bool Machine::WaitForKeyOr(int fd, short events) {
  while (keyboard.empty()) {
    // Without a front end no key can come: only fd is waited for.
    if (front_end_ == nullptr) {
      WaitForFd(fd, events);
      return true;
    }
    // False does not promise a key: the loop checks the queue again.
    if (front_end_->SyncUntil(fd, events)) return true;
  }
  return false;
}

std::string Machine::ReadKey() {
  return ReadKeyEvent().key;
}

KeyEvent Machine::ReadKeyEvent() {
  WaitForKey();
  return InkeyEvent();
}

bool Machine::KeyWaiting() {
  if (keyboard.empty() && front_end_ != nullptr) front_end_->Sync(false);
  return !keyboard.empty();
}

uint16_t Machine::ReadBiosKey() {
  return static_cast<uint16_t>(keys::BiosCode(ReadKey()));
}

}  // namespace orb::platform
