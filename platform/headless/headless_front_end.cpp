#include "platform/headless/headless_front_end.h"

#include "platform/fd_wait.h"

namespace orb::platform {

void HeadlessFrontEnd::Type(std::initializer_list<std::string> keys) {
  for (const auto& key : keys) Type(key);
}

void HeadlessFrontEnd::TypeAhead(const std::vector<std::string>& keys) {
  std::vector<KeyEvent> together;
  together.reserve(keys.size());
  for (const auto& key : keys) together.push_back(KeyEvent{key, std::nullopt});
  script_.push_back(Entry{std::move(together)});
}

void HeadlessFrontEnd::TypeText(std::string_view text, bool enter) {
  for (char c : text) Type(std::string(1, c));
  if (enter) Type("\r");
}

void HeadlessFrontEnd::Show() {
  ++shows_;
  if (shown_source_ != nullptr) shown_screens_.push_back(*shown_source_);
}

void HeadlessFrontEnd::PassWaitingFrames() {
  while (!script_.empty() && script_.front().frame) script_.pop_front();
}

bool HeadlessFrontEnd::SyncUntil(int fd, short events) {
  PassWaitingFrames();
  if (script_.empty()) {
    WaitForFd(fd, events);
    return true;
  }
  Sync(true);
  return false;
}

void HeadlessFrontEnd::Sync(bool wait) {
  ++syncs_;
  if (wait && machine_.screen_mode() != graphics_mode::kText) {
    std::string file = snapshot_writer_.Take(machine_.graphics, machine_.snapshot_label);
    if (!file.empty()) snapshots_.push_back(std::move(file));
  }
  if (typing_ == Typing::kEmptyPollBetweenKeys && !wait && delivered_last_time_) {
    delivered_last_time_ = false;
    return;
  }
  // The frames still to pass go by while the program waits for a key; a poll takes no time.
  if (wait) {
    PassWaitingFrames();
  } else if (!script_.empty() && script_.front().frame) {
    return;
  }
  if (script_.empty()) {
    if (wait || idle_polls_left_ == 0) throw ScriptEnded();
    if (idle_polls_left_ > 0) --idle_polls_left_;
    return;
  }
  Deliver();
}

void HeadlessFrontEnd::SyncFor(std::chrono::milliseconds) {
  ++syncs_;
  if (script_.empty()) throw ScriptEnded();
  if (script_.front().frame) {
    script_.pop_front();
    return;
  }
  Deliver();
}

void HeadlessFrontEnd::Deliver() {
  for (auto& event : script_.front().keys) {
    if (event.click) {
      machine_.keyboard.PushClick(*event.click);
    } else {
      machine_.keyboard.Push(std::move(event.key));
    }
  }
  script_.pop_front();
  delivered_last_time_ = true;
}

}  // namespace orb::platform
