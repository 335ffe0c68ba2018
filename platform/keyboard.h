// The keyboard buffer: keys queue up as they are typed and the programs take them one by one.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/front_end.h"

namespace orb::platform {

class Keyboard {
 public:
  void Connect(FrontEnd* front_end) { front_end_ = front_end; }

  // A typed key joins the queue (front ends call this).
  void Push(std::string key) { queue_.push_back(std::move(key)); }

  // INKEY$: the next key, or an empty text when none is waiting. Never blocks, and shows
  // nothing: a program that draws between polls shows its steps with Machine::PresentFrame.
  std::string Inkey();
  // Blocks until a key is waiting, without taking it; the screen is shown first.
  void WaitForKey();
  // Blocks for the next key and takes it.
  std::string ReadKey();
  // Blocks, without using the processor, until a key is waiting (it stays in the queue) or fd
  // has one of events (poll(2)); true for fd, false for a key.
  bool WaitForKeyOr(int fd, short events);

  // The BIOS keyboard service (interrupt 16h), as the viewer reads the keyboard. Function 1:
  // whether a key is waiting; it stays in the queue. Never blocks.
  bool KeyWaiting();
  // Function 0: waits for the next key and takes it, as the BIOS gives it in AX: the character
  // in the low byte; for a key without one, 0 there and the scan code in the high byte.
  uint16_t ReadBiosKey();

  bool empty() const { return queue_.empty(); }
  void Flush() { queue_.clear(); }

  // The front end the keys come through, or null.
  FrontEnd* front_end() const { return front_end_; }

 private:
  std::deque<std::string> queue_;
  FrontEnd* front_end_ = nullptr;
};

}  // namespace orb::platform
