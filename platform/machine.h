// The PC the programs run on, re-created: its screen, keyboard, BIOS values, clock and
// command interpreter, and the front end that shows it to a person. A program gets one Machine
// and touches the world only through it; tests build one around a headless front end, a fixed
// clock and a recording interpreter.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bios.h"
#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/front_end.h"
#include "platform/graphics_screen.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace orb::platform {

struct Machine {
  Machine(Clock& clock_in, CommandRunner& shell_in, Bios bios_in = {})
      : bios(bios_in), clock(clock_in), shell(shell_in) {}

  TextScreen screen;
  GraphicsScreen graphics;
  Keyboard keyboard;

  // Where LOCATE, COLOR and PRINT go: the text screen, or the graphics screen in a graphics
  // mode.
  Console& console() { return *console_; }
  void UseConsole(Console& console) { console_ = &console; }

  // SCREEN 0: back to the text mode, cleared.
  void SetTextMode() {
    screen.SetTextMode();
    console_ = &screen;
  }
  // SCREEN mode: 0 is SetTextMode; 3 and 9 switch to that graphics mode, cleared, and LOCATE,
  // COLOR and PRINT go to its character cells. Other modes change nothing.
  void SetScreenMode(int mode) {
    if (mode == graphics_mode::kText) {
      SetTextMode();
    } else if (mode == graphics_mode::kMono720 || mode == graphics_mode::kEga640) {
      graphics.SetMode(mode);
      console_ = &graphics;
    }
  }
  // 0 in the text mode, else the graphics mode shown.
  int screen_mode() const { return console_ == &graphics ? graphics.mode() : graphics_mode::kText; }

  // The front end that shows the machine and brings its keys (front ends connect themselves),
  // or null: then nothing is shown and no key comes but those already queued.
  void Connect(FrontEnd* front_end) { front_end_ = front_end; }

  // INKEY$: the next key, or an empty text when none is waiting. Never blocks, and shows
  // nothing: a program that draws between polls shows its steps with PresentFrame.
  std::string Inkey();
  // As Inkey, with the cell of a click (keys::kClick) beside its key.
  KeyEvent InkeyEvent();
  // Blocks until a key is waiting, without taking it; the screen is shown first.
  void WaitForKey();
  // As WaitForKey, but for at most timeout: true when a key is waiting (it stays in the queue),
  // false when the time passed first. Without a front end the time is slept.
  bool WaitForKeyFor(std::chrono::milliseconds timeout);
  // Blocks for the next key and takes it.
  std::string ReadKey();
  // As ReadKey, with the cell of a click beside its key.
  KeyEvent ReadKeyEvent();
  // Blocks, without using the processor, until a key is waiting (it stays in the queue) or fd
  // has one of events (poll(2)); true for fd, false for a key.
  bool WaitForKeyOr(int fd, short events);

  // The BIOS keyboard service (interrupt 16h), as the viewer reads the keyboard. Function 1:
  // whether a key is waiting; it stays in the queue. Never blocks.
  bool KeyWaiting();
  // Function 0: waits for the next key and takes it, as the BIOS gives it in AX: the character
  // in the low byte; for a key without one, 0 there and the scan code in the high byte.
  uint16_t ReadBiosKey();
  // Where the last click taken from the queue was (as a mouse driver tells the place of its
  // last press), for a program that read it through a plain key; none before the first.
  std::optional<Click> last_click() const { return last_click_; }

  // Shows the screen at once, as it is now, where a front end is connected: each step of an
  // animation is seen, not only the last.
  void Present() {
    if (front_end_ != nullptr) front_end_->Show();
  }
  // Shows the screen if a frame's time has passed since it was last shown: called for each
  // step of a long drawing, which is seen as it grows without a picture sent for every step.
  void PresentFrame() {
    if (front_end_ != nullptr) front_end_->ShowFrame();
  }
  // A pause that leaves the processor free; the screen is shown first, so that what was drawn
  // before it is what the user sees during it.
  void Pause(std::chrono::microseconds length) {
    Present();
    clock.Sleep(length);
  }

  // Names the graphics screen's snapshots (ORB_SNAPSHOTS): "graph_a" gives graph_a_001.png, ...
  std::string snapshot_label = "screen";

  Bios bios;
  Clock& clock;
  CommandRunner& shell;

 private:
  Console* console_ = &screen;
  FrontEnd* front_end_ = nullptr;
  std::optional<Click> last_click_;
};

}  // namespace orb::platform
