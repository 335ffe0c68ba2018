#include "platform/headless/batch_front_end.h"

#include "platform/keys.h"

namespace orb::platform {

BatchFrontEnd::BatchFrontEnd(Machine& machine, const std::vector<std::string>& answers)
    : keyboard_(machine.keyboard) {
  machine.Connect(this);
  for (const std::string& text : answers) {
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    keys.emplace_back(keys::kEnter);
    answers_.push_back(std::move(keys));
  }
}

void BatchFrontEnd::Sync(bool wait) {
  if (!wait) return;
  if (answers_.empty()) throw ScriptEnded();
  for (std::string& key : answers_.front()) keyboard_.Push(std::move(key));
  answers_.pop_front();
}

}  // namespace orb::platform
