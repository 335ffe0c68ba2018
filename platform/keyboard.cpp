#include "platform/keyboard.h"

#include "platform/keys.h"

namespace orb::platform {

std::string Keyboard::Inkey() {
  if (queue_.empty() && front_end_ != nullptr) front_end_->Sync(false);
  if (queue_.empty()) return {};
  std::string key = std::move(queue_.front());
  queue_.pop_front();
  return key;
}

void Keyboard::WaitForKey() {
  while (queue_.empty() && front_end_ != nullptr) front_end_->Sync(true);
}

std::string Keyboard::ReadKey() {
  WaitForKey();
  return Inkey();
}

bool Keyboard::KeyWaiting() {
  if (queue_.empty() && front_end_ != nullptr) front_end_->Sync(false);
  return !queue_.empty();
}

uint16_t Keyboard::ReadBiosKey() {
  return static_cast<uint16_t>(keys::BiosCode(ReadKey()));
}

}  // namespace orb::platform
