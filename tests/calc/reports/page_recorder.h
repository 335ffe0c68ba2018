// A front end for report tests: it keeps a copy of the screen each time the program waits
// for a key, then types the next key of its script, or Enter once the script is used up.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/front_end.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "tests/calc/reports/screen_text.h"

namespace orb::calc::testing {

class PageRecorder : public platform::FrontEnd {
 public:
  explicit PageRecorder(platform::Machine& machine) : machine_(machine) { machine.Connect(this); }

  void Type(const std::string& key) { script_.push_back(key); }
  // Every character of text as a key of its own, then Enter.
  void Answer(std::string_view text) {
    for (char c : text) script_.emplace_back(1, c);
    script_.emplace_back("\r");
  }

  // The screen at each wait, in order.
  const std::vector<platform::TextScreen>& waits() const { return waits_; }

  void Sync(bool wait) override {
    if (!wait) return;
    waits_.push_back(machine_.screen);
    // A report that never ends would otherwise keep the test running.
    if (waits_.size() > kMaxWaits) throw platform::ScriptEnded();
    if (script_.empty()) {
      machine_.keyboard.Push("\r");
    } else {
      machine_.keyboard.Push(script_.front());
      script_.pop_front();
    }
  }
  void Suspend() override {}
  void Resume() override {}

 private:
  static constexpr size_t kMaxWaits = 2000;
  platform::Machine& machine_;
  std::deque<std::string> script_;
  std::vector<platform::TextScreen> waits_;
};

}  // namespace orb::calc::testing
