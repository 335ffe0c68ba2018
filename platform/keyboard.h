// The keyboard buffer: keys queue up as they are typed and the programs take them one by one.
// It is only the queue; the machine reads it, asking its front end for the keys typed so far
// (Machine::Inkey, Machine::ReadKey). A press of the pointer (a mouse click, a tap) joins the
// same queue, in its order among the keys, with the text cell it was on.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/keys.h"

namespace orb::platform {

// The text cell a pointer was pressed on, counted from 1 as LOCATE counts them.
struct Click {
  int row = 0;
  int col = 0;
  bool operator==(const Click&) const = default;
};

// One entry of the queue: a key, or a click, which reads as keys::kClick.
struct KeyEvent {
  std::string key;
  std::optional<Click> click;
};

class Keyboard {
 public:
  // A typed key joins the queue (front ends call this).
  void Push(std::string key) { queue_.push_back(KeyEvent{std::move(key), std::nullopt}); }
  // A press of the pointer on the cell at.
  void PushClick(Click at) { queue_.push_back(KeyEvent{keys::kClick, at}); }
  // The next entry, taken from the queue; an empty key when none is queued.
  KeyEvent TakeEvent() {
    if (queue_.empty()) return {};
    KeyEvent event = std::move(queue_.front());
    queue_.pop_front();
    return event;
  }
  // The next key (keys::kClick for a click), taken from the queue; an empty text when none is
  // queued.
  std::string Take() { return TakeEvent().key; }

  bool empty() const { return queue_.empty(); }
  void Flush() { queue_.clear(); }

 private:
  std::deque<KeyEvent> queue_;
};

}  // namespace orb::platform
