// Shows the graphics screen in the terminal: a frame, circles, an arc, styled lines, a table
// of box characters and a prompt that echoes what is typed, as the graphs draw them.
//
//   orb_graphics_demo [3|9]     (mode 9, 640 x 350 colour, by default; 3 the monochrome one)
//
// Typed text appears after the prompt on row 23; Enter takes it: "q" quits, "t" switches to
// the text screen and back at the next key, anything else is shown on row 24.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"

namespace {

using orb::platform::Cp437;
using orb::platform::GraphicsScreen;
using orb::platform::Machine;

void PrintAt(GraphicsScreen& g, int row, int col, const std::string& text) {
  g.Locate(row, col);
  g.Print(Cp437(text));
}

void DrawPicture(Machine& machine, int mode) {
  machine.SetScreenMode(mode);
  GraphicsScreen& g = machine.graphics;
  const bool mono = mode == orb::platform::graphics_mode::kMono720;
  const int w = g.width();
  const int h = g.height();
  g.WindowScreen(0, 0, static_cast<float>(w), mono ? 348.0f : 340.0f);
  g.Box(2, 2, w / 2.0f - 2, h - 60.0f, 11);
  g.Circle(w / 4.0f, h / 3.0f, w / 8.0f, 14);
  g.Arc(w / 4.0f, h / 3.0f, w / 12.0f, 12, 0, 3.141593f);
  g.Line(10, h - 90.0f, w / 2.0f - 10, h - 90.0f, 10, 0xF0F0);
  for (int i = 0; i < 12; ++i) {
    const float x = 20 + i * (w / 2.0f - 40) / 11;
    g.Line(x, h - 70.0f, x + 20, h - 130.0f + i * 4, 9 + i % 6);
  }
  g.SetColor(15, 0);
  PrintAt(g, 1, 3, "East");
  PrintAt(g, 1, 32, "sideview");
  PrintAt(g, 2, 43, "╔═══════╦═════════╗");
  PrintAt(g, 3, 43, "║ Local ║ Solar   ║");
  PrintAt(g, 4, 43, "╠═══════╬═════════╣");
  const char* rows[] = {"║  6:12 ║ -112.40°║", "║  7:00 ║ -101.85°║", "║  8:00 ║  -90.02°║"};
  for (int i = 0; i < 3; ++i) PrintAt(g, 5 + i, 43, rows[i]);
  PrintAt(g, 8, 43, "╚═══════╩═════════╝");
  g.SetColor(14, 0);
  PrintAt(g, 10, 43, "(MJ/m² day)  latitude 45.00°");
}

void Prompt(GraphicsScreen& g, const std::string& typed) {
  g.SetColor(15, 0);
  PrintAt(g, 23, 3, "Type, then Enter (q quits): " + typed + std::string(40 - typed.size(), ' '));
  g.Locate(23, 31 + static_cast<int>(typed.size()));
  g.SetCursorVisible(true);
}

}  // namespace

int main(int argc, char** argv) {
  const int mode = argc > 1 ? std::atoi(argv[1]) : 9;
  orb::platform::SystemClock clock;
  orb::platform::SystemCommandInterpreter shell(".");
  Machine machine(clock, shell);
  machine.snapshot_label = "demo";
  std::string error;
  auto front_end = orb::platform::TerminalFrontEnd::Open(machine, &error);
  if (front_end == nullptr) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  DrawPicture(machine, mode);
  PrintAt(machine.graphics, 12, 43, "shown as " + front_end->graphics_display());
  std::string typed;
  Prompt(machine.graphics, typed);
  for (;;) {
    const std::string key = machine.ReadKey();
    if (key == "\r") {
      if (typed == "q") break;
      if (typed == "t") {
        machine.SetTextMode();
        machine.screen.Locate(1, 1);
        machine.screen.Print("The text screen; a key goes back.");
        machine.ReadKey();
        DrawPicture(machine, mode);
      } else {
        machine.graphics.SetColor(10, 0);
        PrintAt(machine.graphics, 24, 3, "You typed: " + typed + std::string(40, ' '));
      }
      typed.clear();
    } else if (key == "\b") {
      if (!typed.empty()) typed.pop_back();
    } else if (key.size() == 1 && key[0] >= ' ' && typed.size() < 40) {
      typed += key;
    }
    Prompt(machine.graphics, typed);
  }
  front_end.reset();
  return 0;
}
