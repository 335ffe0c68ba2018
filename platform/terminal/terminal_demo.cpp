// Shows the terminal front end at work: box characters and the 16 colours on every
// background, and each key as the program reads it (in hex on the bottom row).
//
// Keys: q quits, c runs a child program, w one that runs until it is ended (showing its pid),
// v shows or hides the cursor, x ends through std::exit(3), e through an uncaught exception,
// s through a segmentation fault, o through a stack overflow; t waits a fifth of a second for a
// key and T a minute, and row 23 tells whether the wait ended on a key or on its time. With
// --viewer-keys Ctrl+Z is a key as in the manual viewer, not a stop, and a line feed (Ctrl+J) is
// the key 10, not Enter.
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/program_path.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/text_screen.h"

namespace {

using orb::platform::Cp437;
using orb::platform::TextScreen;

void PrintAt(TextScreen& screen, int row, int col, int fg, int bg, const std::string& cp437) {
  screen.SetColor(fg, bg);
  screen.Locate(row, col);
  screen.Print(cp437);
}

void DrawBox(TextScreen& screen, int top, int left, int width, int height, int fg, int bg,
             const char* corners_and_sides) {
  // corners_and_sides: top left, horizontal, top right, vertical, bottom left, bottom right.
  const std::string parts = Cp437(corners_and_sides);
  std::string inner;
  for (int i = 0; i < width - 2; ++i) inner += parts[1];
  PrintAt(screen, top, left, fg, bg, parts[0] + inner + parts[2]);
  for (int row = top + 1; row < top + height - 1; ++row) {
    PrintAt(screen, row, left, fg, bg, parts[3] + std::string(width - 2, ' ') + parts[3]);
  }
  PrintAt(screen, top + height - 1, left, fg, bg, parts[4] + inner + parts[5]);
}

void DrawDemo(TextScreen& screen, int colour_count) {
  screen.SetTextMode();
  PrintAt(screen, 1, 1, 0, 7, std::string(80, ' '));
  PrintAt(screen, 1, 3, 0, 7, "ORB terminal demo");
  DrawBox(screen, 3, 3, 28, 6, 15, 1, "╔═╗║╚╝");
  PrintAt(screen, 5, 5, 15, 1, Cp437("Blocks █▄▌▐░▒▓"));
  PrintAt(screen, 6, 5, 15, 1, Cp437("Degrees 45° m² ←↑↓→"));
  DrawBox(screen, 3, 35, 26, 6, 14, 0, "┌─┐│└┘");
  PrintAt(screen, 5, 37, 14, 0, Cp437("Single lines ┴┬├┤┼"));
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      char text[8];
      std::snprintf(text, sizeof text, " %02X ", orb::platform::MakeAttribute(fg, bg));
      PrintAt(screen, 10 + bg, 3 + fg * 4, fg, bg, text);
    }
  }
  PrintAt(screen, 19, 3, 12 + 16, 0, "Blinking red");
  PrintAt(screen, 20, 3, 0, 0, "black on black");
  PrintAt(screen, 22, 3, 7, 0,
          "q quits, c runs a child program, v shows the cursor, x exits, e throws");
  PrintAt(screen, 24, 3, 7, 0,
          "pid " + std::to_string(getpid()) + ", " + std::to_string(colour_count) + " colours");
}

void ShowKey(TextScreen& screen, const std::string& key) {
  std::string hex = "key:";
  for (char c : key) {
    char byte[4];
    std::snprintf(byte, sizeof byte, " %02X", static_cast<unsigned char>(c));
    hex += byte;
  }
  PrintAt(screen, 25, 1, 0, 7, std::string(80, ' '));
  PrintAt(screen, 25, 1, 0, 7, hex);
  screen.Locate(25, static_cast<int>(hex.size()) + 2);
}

// A write to a page that may not be written, which faults in every build: a null pointer
// would be caught by the sanitizers before it could.
void CrashOnPurpose() {
  void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) return;
  *static_cast<volatile int*>(page) = 1;
}

// Calls itself until the stack runs out; each call keeps a frame the compiler cannot fold.
int OverflowTheStack(int depth) {
  if (depth == std::numeric_limits<int>::max()) return 0;
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  return OverflowTheStack(depth + 1) + frame[0];
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the e key throws out of main on purpose
int main(int argc, char** argv) {
  const std::string own_dir =
      std::filesystem::path(orb::platform::OwnExecutablePath()).parent_path().string();
  orb::platform::SystemClock clock;
  orb::platform::SystemCommandInterpreter shell(own_dir);
  orb::platform::Machine machine(clock, shell);
  TextScreen& screen = machine.screen;
  std::string error;
  orb::platform::TerminalOptions options;
  const bool viewer_keys = argc > 1 && std::string(argv[1]) == "--viewer-keys";
  options.suspend_key_is_a_key = viewer_keys;
  options.line_feed_is_a_key = viewer_keys;
  auto front_end = orb::platform::TerminalFrontEnd::Open(machine, &error, options);
  if (front_end == nullptr) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  shell.Attach(front_end.get());

  DrawDemo(screen, front_end->colour_count());
  ShowKey(screen, "");
  for (;;) {
    const std::string key = machine.ReadKey();
    ShowKey(screen, key);
    if (key == "q") break;
    if (key == "c") shell.Run("sh -c \"echo hi; sleep 1\"");
    if (key == "w") shell.Run("sh -c 'echo child pid $$; exec sleep 600'");
    if (key == "v") screen.SetCursorVisible(!screen.cursor_visible());
    if (key == "x") std::exit(3);
    if (key == "e") throw std::runtime_error("the demo throws, as asked");
    if (key == "s") CrashOnPurpose();
    if (key == "o") OverflowTheStack(0);
    if (key == "t" || key == "T") {
      const auto length = key == "t" ? std::chrono::milliseconds(200) : std::chrono::minutes(1);
      const bool got_key = machine.WaitForKeyFor(length);
      PrintAt(screen, 23, 3, 7, 0, got_key ? "timed wait: a key came " : "timed wait: time passed");
    }
  }
  return 0;
}
