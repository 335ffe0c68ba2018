/*
 * Serves keys from a queue the front end fills: when it is empty, a poll calls Sync(false) once,
 * and a wait repeats its sync call until a key is queued.
 */
#include "platform/keyboard.h"

#include "platform/fd_wait.h"
#include "platform/keys.h"

namespace orb::platform {

std::string Keyboard::Inkey() {
  if (queue_.empty() && front_end_ != nullptr) front_end_->Sync(false);
  if (queue_.empty()) return {};
  std::string key = std::move(queue_.front());
  queue_.pop_front();
  return key;
}

// Without a front end this returns at once, so ReadKey can then give an empty key.
void Keyboard::WaitForKey() {
  while (queue_.empty() && front_end_ != nullptr) front_end_->Sync(true);
}

bool Keyboard::WaitForKeyOr(int fd, short events) {
  while (queue_.empty()) {
    // Without a front end no key can come: only fd is waited for.
    if (front_end_ == nullptr) {
      WaitForFd(fd, events);
      return true;
    }
    if (front_end_->SyncUntil(fd, events)) return true;
  }
  return false;
}

std::string Keyboard::ReadKey() {
  WaitForKey();
  return Inkey();
}

bool Keyboard::KeyWaiting() {
  if (queue_.empty() && front_end_ != nullptr) front_end_->Sync(false);
  return !queue_.empty();
}

// Up (NUL, 72) gives 72 * 256 = 18432; an empty key gives 0.
uint16_t Keyboard::ReadBiosKey() {
  return static_cast<uint16_t>(keys::BiosCode(ReadKey()));
}

}  // namespace orb::platform
