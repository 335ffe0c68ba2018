// How many bytes the terminal front end sends: for the first full screen, for one move of a
// menu's mark (two rows change colour), for a Show with nothing changed, and for taking the
// terminal back from a child program (every cell again).
//
// The front end runs in a child process on a pseudo terminal of 80 x 25; this process counts
// what arrives on the master side. After each step the child reports on a pipe and waits, so
// that the bytes of one step are counted apart from the next.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/text_screen.h"

namespace {

using orb::platform::Cp437;
using orb::platform::TextScreen;

// The colour slots of a colour display.
constexpr int kColr[8] = {0, 9, 10, 11, 12, 13, 14, 15};
constexpr int kMenuRow = 5;
constexpr int kMenuCol = 20;
constexpr int kMenuItems = 8;
constexpr int kMenuWidth = 40;

void PrintAt(TextScreen& screen, int row, int col, int fg, int bg, const std::string& text) {
  screen.SetColor(fg, bg);
  screen.Locate(row, col);
  screen.Print(text);
}

// One item line of a boxed list menu, marked or not: the line in one colour pair, its key
// character in the pair reversed.
void DrawItem(TextScreen& screen, int item, bool marked) {
  const int fg = marked ? kColr[0] : kColr[2];
  const int bg = marked ? kColr[2] : kColr[0];
  const std::string number = std::to_string(item);
  std::string text = " ";
  text.append(number).append(".  Item number ").append(number);
  text.resize(kMenuWidth - 2, ' ');
  const int row = kMenuRow + item + 1;
  PrintAt(screen, row, kMenuCol, kColr[2], kColr[0], Cp437("▌"));
  PrintAt(screen, row, kMenuCol + 1, fg, bg, text);
  PrintAt(screen, row, kMenuCol + 2, bg, fg, text.substr(1, 1));
  PrintAt(screen, row, kMenuCol + kMenuWidth - 1, kColr[2], kColr[0], Cp437("▐"));
}

// The calculator's main screen with a list menu open.
void DrawMenuScreen(TextScreen& screen) {
  screen.SetTextMode();
  PrintAt(screen, 1, 1, kColr[0], kColr[3], std::string(80, ' '));
  PrintAt(screen, 1, 1, kColr[0], kColr[3],
          "  Edit  Run  Contacts  Help  Utilities  Graphs  Zod  vesPer  Quit");
  PrintAt(screen, 1, 69, kColr[0], kColr[3], "01-15-2024");
  for (int row = 3; row <= 23; ++row) {
    PrintAt(screen, row, 1, kColr[3], kColr[0], Cp437("▌"));
    PrintAt(screen, row, 80, kColr[3], kColr[0], Cp437("▐"));
  }
  std::string bottom;
  for (int i = 0; i < 80; ++i) bottom += Cp437("█");
  PrintAt(screen, 24, 1, kColr[3], kColr[0], bottom);
  std::string title = "Parameters";
  title.insert(0, (kMenuWidth - title.size()) / 2, ' ');
  title.resize(kMenuWidth, ' ');
  PrintAt(screen, kMenuRow, kMenuCol, kColr[0], kColr[3], title);
  PrintAt(screen, kMenuRow + 1, kMenuCol, kColr[0], kColr[3],
          Cp437("▌") + std::string(kMenuWidth - 2, '-') + Cp437("▐"));
  for (int item = 1; item <= kMenuItems; ++item) DrawItem(screen, item, item == kMenuItems);
}

// Every cell a box or block character, the colours changing every four cells: about the most a
// screen of the package can hold.
void DrawBusyScreen(TextScreen& screen) {
  const std::string glyphs = Cp437("═║╔╗╚╝─│┌┐└┘█▄▌▐░▒▓");
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const int colour = (row + col / 4) % 16;
      const auto ch = static_cast<uint8_t>(glyphs[(row * 80 + col) % glyphs.size()]);
      screen.Put(row, col, {ch, orb::platform::MakeAttribute(colour, (colour + row) % 8)});
    }
  }
}

struct Step {
  std::string name;
  std::function<void(TextScreen&, orb::platform::TerminalFrontEnd&)> run;
};

// Runs in the child, on the pseudo terminal: each step, then a report and a wait.
[[noreturn]] void RunSteps(const std::vector<Step>& steps, int report_fd, int go_fd) {
  // The steps start no child program.
  struct NoCommands : orb::platform::CommandRunner {
    void Run(std::string_view) override {}
  } shell;
  orb::platform::SystemClock clock;
  orb::platform::Machine machine(clock, shell);
  TextScreen& screen = machine.screen;
  std::string error;
  auto front_end = orb::platform::TerminalFrontEnd::Open(machine, &error);
  if (front_end == nullptr) {
    std::fprintf(stderr, "%s\n", error.c_str());
    _exit(1);
  }
  char byte = 0;
  for (const Step& step : steps) {
    step.run(screen, *front_end);
    if (write(report_fd, "s", 1) != 1 || read(go_fd, &byte, 1) != 1) _exit(1);
  }
  front_end.reset();
  if (write(report_fd, "s", 1) != 1) _exit(1);
  _exit(0);
}

// Reads the master side until the child has reported a step and the terminal is quiet.
long CountStep(int master_fd, int report_fd) {
  long bytes = 0;
  bool reported = false;
  char buffer[4096];
  for (;;) {
    pollfd fds[2] = {{master_fd, POLLIN, 0}, {report_fd, POLLIN, 0}};
    // Once the child has reported, what it wrote is on its way; a quiet spell ends the step.
    if (poll(fds, 2, reported ? 100 : 10000) <= 0) return bytes;
    if (fds[0].revents & POLLIN) {
      const ssize_t n = read(master_fd, buffer, sizeof buffer);
      if (n > 0) bytes += n;
    } else if (fds[0].revents & (POLLHUP | POLLERR)) {
      return bytes;
    }
    if (fds[1].revents & POLLIN) {
      char byte = 0;
      if (read(report_fd, &byte, 1) == 1) reported = true;
    }
  }
}

void Measure(const char* term) {
  int report[2];
  int go[2];
  if (pipe(report) != 0 || pipe(go) != 0) return;
  int moved_to = kMenuItems;
  const std::vector<Step> steps = {
      {"start-up (nothing shown yet)", [](TextScreen&, auto&) {}},
      {"menu screen: first show",
       [](TextScreen& screen, auto& front_end) {
         DrawMenuScreen(screen);
         front_end.Show();
       }},
      {"one menu move (last item to first)",
       [&](TextScreen& screen, auto& front_end) {
         DrawItem(screen, kMenuItems, false);
         DrawItem(screen, 1, true);
         moved_to = 1;
         front_end.Show();
       }},
      {"one menu move (to the next item)",
       [&](TextScreen& screen, auto& front_end) {
         DrawItem(screen, moved_to, false);
         DrawItem(screen, moved_to + 1, true);
         ++moved_to;
         front_end.Show();
       }},
      {"Show with nothing changed", [](TextScreen&, auto& front_end) { front_end.Show(); }},
      {"menu screen: hand over and take back",
       [](TextScreen&, auto& front_end) {
         front_end.Suspend();
         front_end.Resume();
       }},
      {"busy screen: every cell a glyph, colours mixed",
       [](TextScreen& screen, auto& front_end) {
         DrawBusyScreen(screen);
         front_end.Show();
       }},
      {"busy screen: hand over and take back",
       [](TextScreen&, auto& front_end) {
         front_end.Suspend();
         front_end.Resume();
       }},
  };
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master_fd = -1;
  const pid_t pid = forkpty(&master_fd, nullptr, nullptr, &size);
  if (pid < 0) {
    std::perror("forkpty");
    return;
  }
  if (pid == 0) {
    setenv("TERM", term, 1);
    setenv("LANG", "C.UTF-8", 1);
    close(report[0]);
    close(go[1]);
    RunSteps(steps, report[1], go[0]);
  }
  close(report[1]);
  close(go[0]);
  std::printf("TERM=%s\n", term);
  for (const Step& step : steps) {
    const long bytes = CountStep(master_fd, report[0]);
    std::printf("  %-48s %6ld bytes\n", step.name.c_str(), bytes);
    if (write(go[1], "g", 1) != 1) break;
  }
  std::printf("  %-48s %6ld bytes\n", "shut-down", CountStep(master_fd, report[0]));
  close(go[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(master_fd);
  close(report[0]);
}

}  // namespace

int main() {
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "vt100"}) Measure(term);
  return 0;
}
