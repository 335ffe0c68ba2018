// The keyboard buffer: keys queue up as they are typed and the programs take them one by one.
// It is only the queue; the machine reads it, asking its front end for the keys typed so far
// (Machine::Inkey, Machine::ReadKey).
#pragma once

#include <deque>
#include <string>

namespace orb::platform {

class Keyboard {
 public:
  // A typed key joins the queue (front ends call this).
  void Push(std::string key) { queue_.push_back(std::move(key)); }
  // The next key, taken from the queue; an empty text when none is queued.
  std::string Take() {
    if (queue_.empty()) return {};
    std::string key = std::move(queue_.front());
    queue_.pop_front();
    return key;
  }

  bool empty() const { return queue_.empty(); }
  void Flush() { queue_.clear(); }

 private:
  std::deque<std::string> queue_;
};

}  // namespace orb::platform
