// The PC the programs run on, re-created: its screen, keyboard, BIOS values, clock and
// command interpreter. A program gets one Machine and touches the world only through it;
// tests build one around a headless front end, a fixed clock and a recording interpreter.
#pragma once

#include <chrono>
#include <string>

#include "platform/bios.h"
#include "platform/clock.h"
#include "platform/command_interpreter.h"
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

  // Shows the screen at once, as it is now, where a front end is connected: each step of an
  // animation is seen, not only the last.
  void Present() {
    if (FrontEnd* front_end = keyboard.front_end()) front_end->Show();
  }
  // Shows the screen if a frame's time has passed since it was last shown: called for each
  // step of a long drawing, which is seen as it grows without a picture sent for every step.
  void PresentFrame() {
    if (FrontEnd* front_end = keyboard.front_end()) front_end->ShowFrame();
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
};

}  // namespace orb::platform
