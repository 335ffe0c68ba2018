// The terminal front end in a real terminal: the demo program runs in a tmux pane, keys are
// typed with send-keys and the pane is read back with capture-pane.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/shell.h"

namespace {

using orb::testing::Lines;
using orb::testing::Quote;
using orb::testing::RunShell;

bool HaveTmux() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

// One tmux server of our own, with one pane that runs the demo and, after it, reports how
// it ended and the terminal's line modes.
class DemoPane {
 public:
  explicit DemoPane(const std::string& term, int width = 80, int height = 25,
                    const std::string& options = "") {
    const std::string script =
        "trap : INT; TERM=" + term + " LANG=C.UTF-8 " + Quote(ORB_TERMINAL_DEMO) + " " + options +
        "; echo \"demo ended with status $?\"; "
        "echo \"modes: $(stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon -e echo "
        "-e -echo -e ixon -e -ixon | tr '\\n' ' ')\"; exec sleep 600";
    Start("sh -c " + Quote(script), width, height);
  }
  // An interactive shell with job control and the prompt "prompt$ ", for the demo to be
  // started, stopped and continued from.
  struct InteractiveShell {};
  explicit DemoPane(InteractiveShell) {
    Start("env PS1='prompt$ ' TERM=tmux-256color LANG=C.UTF-8 bash --norc --noprofile -i", 80, 25);
  }
  // tmux leaves its socket behind when its server is killed.
  ~DemoPane() {
    const std::string socket = Display("#{socket_path}");
    RunShell(tmux_ + " kill-server 2>/dev/null");
    if (!socket.empty()) unlink(socket.c_str());
  }

  std::string Capture(bool escapes = false) const {
    return RunShell(tmux_ + " capture-pane -p -t demo" + (escapes ? " -e" : ""));
  }
  std::string Row(int row) const {
    const auto lines = Lines(Capture());
    return row <= static_cast<int>(lines.size()) ? lines[row - 1] : std::string();
  }
  void SendKeys(const std::string& keys) const { RunShell(tmux_ + " send-keys -t demo " + keys); }
  // Waits until the program has read every byte typed into its terminal.
  bool WaitForInputRead() const {
    const int tty = open(Display("#{pane_tty}").c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return false;
    const bool read = WaitFor([&](const std::string&) {
      int waiting = 0;
      return ioctl(tty, FIONREAD, &waiting) == 0 && waiting == 0;
    });
    close(tty);
    return read;
  }
  void Resize(int width, int height) const {
    RunShell(tmux_ + " resize-window -t demo -x " + std::to_string(width) + " -y " +
             std::to_string(height));
  }
  std::string Display(const std::string& format) const {
    std::string out = RunShell(tmux_ + " display -p -t demo " + Quote(format));
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  // Polls the pane until done holds for its text, for at most thirty seconds (a loaded CI
  // machine starts sanitizer builds slowly).
  bool WaitFor(const std::function<bool(const std::string&)>& done) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(Capture())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool WaitForText(const std::string& text) const {
    return WaitFor(
        [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
  }
  bool WaitForRow(int row, const std::string& text) const {
    return WaitFor([&](const std::string& screen) {
      const auto lines = Lines(screen);
      return row <= static_cast<int>(lines.size()) && lines[row - 1] == text;
    });
  }
  // Waits for the demo to draw its screen; returns its pid.
  int WaitForDemo() const {
    if (!WaitForText("colours")) return 0;
    const std::string row = Row(24);
    const size_t at = row.find("pid ");
    return at == std::string::npos ? 0 : std::atoi(row.c_str() + at + 4);
  }

 private:
  void Start(const std::string& command, int width, int height) {
    static int count = 0;
    tmux_ = "tmux -u -f /dev/null -L orb-terminal-test-" + std::to_string(getpid()) + "-" +
            std::to_string(++count);
    RunShell(tmux_ + " new-session -d -x " + std::to_string(width) + " -y " +
             std::to_string(height) + " -s demo " + Quote(command));
  }

  std::string tmux_;
};

// What capture-pane -e says about each cell of a row: colours and attributes as SGR codes.
struct CellLook {
  int fg = 39;  // 30-37, 90-97, or 39 for the terminal's default
  int bg = 49;
  bool bold = false;
  bool blink = false;
};

// capture-pane -e writes only what changes from one cell to the next, across the line ends
// too, so the whole screen is read in one pass.
std::vector<std::vector<CellLook>> LookOfScreen(const std::string& escaped) {
  std::vector<std::vector<CellLook>> rows(1);
  CellLook look;
  for (size_t i = 0; i < escaped.size();) {
    const auto byte = static_cast<unsigned char>(escaped[i]);
    if (byte == '\n') {
      rows.emplace_back();
      ++i;
      continue;
    }
    if (byte == 0x1b && i + 1 < escaped.size() && escaped[i + 1] == '[') {
      const size_t end = escaped.find('m', i);
      std::istringstream params(escaped.substr(i + 2, end - i - 2));
      std::vector<int> codes;
      for (std::string code; std::getline(params, code, ';');) {
        codes.push_back(code.empty() ? 0 : std::stoi(code));
      }
      if (codes.empty()) codes.push_back(0);
      for (size_t k = 0; k < codes.size(); ++k) {
        const int code = codes[k];
        if (code == 0) look = CellLook{};
        if (code == 1) look.bold = true;
        if (code == 22) look.bold = false;
        if (code == 5) look.blink = true;
        if (code == 25) look.blink = false;
        if ((code >= 30 && code <= 37) || code == 39 || (code >= 90 && code <= 97)) look.fg = code;
        if ((code >= 40 && code <= 47) || code == 49) look.bg = code;
        if (code == 38 || code == 48) k += 2;  // 256-colour forms, not used by tmux here
      }
      i = end + 1;
      continue;
    }
    // One cell per UTF-8 character: every glyph of the demo is one cell wide.
    const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    rows.back().push_back(look);
    i += length;
  }
  return rows;
}

int TerminalColour(int pc_colour) {
  return ((pc_colour & 1) << 2) | (pc_colour & 2) | ((pc_colour & 4) >> 2);
}

class TerminalDemo : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  }
};

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalDemo, testing::Values("tmux-256color", "screen"));

TEST_P(TerminalDemo, ShowsBoxCharactersAsUnicode) {
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  const auto rows = Lines(pane.Capture());
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows[0], "  ORB terminal demo");
  EXPECT_EQ(rows[2], "  ╔══════════════════════════╗    ┌────────────────────────┐");
  EXPECT_EQ(rows[4], "  ║ Blocks █▄▌▐░▒▓           ║    │ Single lines ┴┬├┤┼     │");
  EXPECT_EQ(rows[5], "  ║ Degrees 45° m² ←↑↓→      ║    │                        │");
  EXPECT_EQ(rows[7], "  ╚══════════════════════════╝    └────────────────────────┘");
  EXPECT_EQ(rows[24], "key:");
}

TEST_P(TerminalDemo, ShowsThePcColoursOnTheTerminalsColours) {
  const bool sixteen = std::string(GetParam()) != "screen";
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  EXPECT_EQ(pane.Row(24).find(sixteen ? "16 colours" : "8 colours") != std::string::npos, true)
      << pane.Row(24);
  const auto screen = LookOfScreen(pane.Capture(true));
  ASSERT_GE(screen.size(), 20u);
  // Rows 10-17 hold " XX " for attribute XX, foregrounds 0-15 on backgrounds 0-7.
  for (int bg = 0; bg < 8; ++bg) {
    const auto& cells = screen[9 + bg];
    ASSERT_GE(cells.size(), 66u);
    for (int fg = 0; fg < 16; ++fg) {
      SCOPED_TRACE(testing::Message() << "foreground " << fg << " background " << bg);
      const CellLook& look = cells[3 + fg * 4];
      const int base = TerminalColour(fg & 7);
      if (sixteen) {
        EXPECT_EQ(look.fg, fg >= 8 ? 90 + base : 30 + base);
        EXPECT_FALSE(look.bold);
      } else {
        EXPECT_EQ(look.fg, 30 + base);
        EXPECT_EQ(look.bold, fg >= 8);
      }
      EXPECT_EQ(look.bg, 40 + TerminalColour(bg));
      EXPECT_FALSE(look.blink);
    }
  }
  const auto& blinking = screen[18];
  ASSERT_GE(blinking.size(), 3u);
  EXPECT_TRUE(blinking[2].blink);
  // Attribute 0 is black on black, not the terminal's default colours.
  const auto& hidden = screen[19];
  ASSERT_GE(hidden.size(), 3u);
  EXPECT_EQ(hidden[2].fg, 30);
  EXPECT_EQ(hidden[2].bg, 40);
}

TEST_P(TerminalDemo, KeysArriveAsPcKeys) {
  struct Case {
    const char* tmux_key;
    const char* row;
  };
  // Ctrl+S and Ctrl+Q arrive as keys: flow control would freeze the screen instead.
  const Case cases[] = {
      {"Up", "key: 00 48"},
      {"Down", "key: 00 50"},
      {"Left", "key: 00 4B"},
      {"Right", "key: 00 4D"},
      {"Home", "key: 00 47"},
      {"End", "key: 00 4F"},
      {"PPage", "key: 00 49"},
      {"NPage", "key: 00 51"},
      {"IC", "key: 00 52"},
      {"DC", "key: 00 53"},
      {"F1", "key: 00 3B"},
      {"F5", "key: 00 3F"},
      {"F10", "key: 00 44"},
      {"Enter", "key: 0D"},
      {"Escape", "key: 1B"},
      {"BSpace", "key: 08"},
      {"Tab", "key: 09"},
      {"C-a", "key: 01"},
      {"C-j", "key: 0D"},
      {"A", "key: 41"},
      {"é", "key: 82"},
      {"°", "key: F8"},
      {"C-s", "key: 13"},
      {"C-q", "key: 11"},
      {"C-s", "key: 13"},
      {"B", "key: 42"},
      // Ctrl with the arrows (VESPER's hour steps), from tmux's keys and as xterm and rxvt
      // send them.
      {"C-Left", "key: 00 73"},
      {"C-Right", "key: 00 74"},
  };
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  for (const Case& c : cases) {
    pane.SendKeys(Quote(c.tmux_key));
    EXPECT_TRUE(pane.WaitForRow(25, c.row)) << c.tmux_key << " gave " << pane.Row(25);
  }
}

// The manual viewer's keys: Ctrl+W and Ctrl+Z as keys (the viewer's options keep Ctrl+Z from
// stopping the program and a line feed from being Enter), Ctrl+PgUp and Ctrl+PgDn from tmux's keys
// and from the bytes of xterm and rxvt typed into the pane.
TEST_P(TerminalDemo, ViewerKeysArriveAsPcKeys) {
  struct Case {
    const char* send_keys;  // arguments of tmux send-keys
    const char* row;
  };
  const Case cases[] = {
      {"C-w", "key: 17"},
      {"C-z", "key: 1A"},
      {"C-j", "key: 0A"},
      {"Enter", "key: 0D"},
      {"C-PPage", "key: 00 84"},
      {"C-NPage", "key: 00 76"},
      {"-H 1b 5b 35 3b 35 7e", "key: 00 84"},  // xterm's CSI 5;5~
      {"-H 1b 5b 36 3b 35 7e", "key: 00 76"},
      {"-H 1b 5b 35 5e", "key: 00 84"},  // rxvt's CSI 5^
      {"-H 1b 5b 36 5e", "key: 00 76"},
      {"PPage", "key: 00 49"},  // and without Ctrl, as before
      {"C-z", "key: 1A"},
  };
  DemoPane pane(GetParam(), 80, 25, "--viewer-keys");
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  for (const Case& c : cases) {
    pane.SendKeys(c.send_keys);
    EXPECT_TRUE(pane.WaitForRow(25, c.row)) << c.send_keys << " gave " << pane.Row(25);
  }
  pane.SendKeys("q");
  EXPECT_TRUE(pane.WaitForText("demo ended with status 0")) << pane.Capture();
}

// Ctrl+Left and Ctrl+Right typed as the bytes of the xterm family and of rxvt.
TEST_P(TerminalDemo, CtrlArrowsOfEachTerminalFamilyArriveAsPcKeys) {
  const struct {
    const char* send_keys;
    const char* row;
  } cases[] = {
      {"-H 1b 5b 31 3b 35 44", "key: 00 73"},  // CSI 1;5D
      {"-H 1b 5b 31 3b 35 43", "key: 00 74"},  // CSI 1;5C
      {"-H 1b 4f 64", "key: 00 73"},           // SS3 d
      {"-H 1b 4f 63", "key: 00 74"},           // SS3 c
      {"Left", "key: 00 4B"},                  // and without Ctrl, as before
  };
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  for (const auto& c : cases) {
    pane.SendKeys(c.send_keys);
    EXPECT_TRUE(pane.WaitForRow(25, c.row)) << c.send_keys << " gave " << pane.Row(25);
  }
}

// A wait for a key with a timeout ends when its time has passed, and at once on a key, which
// stays for the next read.
TEST_P(TerminalDemo, TimedWaitEndsOnItsTimeOrOnAKey) {
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  pane.SendKeys("t");
  EXPECT_TRUE(pane.WaitForRow(23, "  timed wait: time passed")) << pane.Capture();
  // A minute's wait: the test's patience ends well before it would.
  pane.SendKeys("T");
  ASSERT_TRUE(pane.WaitForRow(25, "key: 54")) << pane.Capture();
  pane.SendKeys("A");
  EXPECT_TRUE(pane.WaitForRow(23, "  timed wait: a key came")) << pane.Capture();
  EXPECT_TRUE(pane.WaitForRow(25, "key: 41")) << pane.Capture();
}

TEST_P(TerminalDemo, CursorShowsOnlyWhenTheScreenShowsIt) {
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  EXPECT_EQ(pane.Display("#{cursor_flag}"), "0");
  pane.SendKeys("v");
  ASSERT_TRUE(pane.WaitForRow(25, "key: 76"));
  // The demo puts the cursor after the key text, at row 25, column 9.
  EXPECT_TRUE(pane.WaitFor([&](const std::string&) {
    return pane.Display("#{cursor_flag} #{cursor_x},#{cursor_y}") == "1 8,24";
  })) << pane.Display("#{cursor_flag} #{cursor_x},#{cursor_y}");
}

void CheckChildProgramLeavesNoTrace(const char* term) {
  DemoPane pane(term);
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  const auto before = Lines(pane.Capture());
  pane.SendKeys("c");
  // The child runs on a clear screen of its own...
  ASSERT_TRUE(pane.WaitFor([](const std::string& screen) { return screen.rfind("hi\n", 0) == 0; }))
      << pane.Capture();
  // ...and when it ends the demo's screen is back, cell for cell.
  ASSERT_TRUE(pane.WaitForRow(25, "key: 63")) << pane.Capture();
  auto after = Lines(pane.Capture());
  ASSERT_EQ(after.size(), before.size());
  after[24] = before[24];
  EXPECT_EQ(after, before);
  // The keypad is back in the mode whose keys curses knows, and flow control off again.
  pane.SendKeys("Up");
  EXPECT_TRUE(pane.WaitForRow(25, "key: 00 48")) << pane.Capture();
  pane.SendKeys("C-s");
  EXPECT_TRUE(pane.WaitForRow(25, "key: 13")) << pane.Capture();
}

TEST_P(TerminalDemo, ChildProgramLeavesNoTrace) {
  CheckChildProgramLeavesNoTrace(GetParam());
}

// A vt100 has no second screen to switch to: the child writes over the demo's own screen.
TEST(TerminalDemoVt100, ChildProgramLeavesNoTrace) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  CheckChildProgramLeavesNoTrace("vt100");
}

TEST_P(TerminalDemo, SmallTerminalShowsANoticeUntilItIsLargeEnough) {
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  const auto before = Lines(pane.Capture());
  pane.Resize(60, 20);
  ASSERT_TRUE(pane.WaitForText("Please enlarge it.")) << pane.Capture();
  std::string notice;
  for (const std::string& line : Lines(pane.Capture())) {
    const size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos) notice += (notice.empty() ? "" : " ") + line.substr(start);
  }
  EXPECT_EQ(notice,
            "ORB needs a terminal of at least 80 x 25 - this one is 60 x 20. Please enlarge it.");

  // Larger than needed: the screen at the top left, the rest blank.
  pane.Resize(100, 30);
  ASSERT_TRUE(pane.WaitForText("colours")) << pane.Capture();
  auto larger = Lines(pane.Capture());
  while (larger.size() < 30) larger.push_back("");
  for (size_t row = 25; row < 30; ++row) EXPECT_EQ(larger[row], "") << row;
  larger.resize(25);
  // The resizes reached no program as keys: the key row is as before.
  EXPECT_EQ(larger, before);

  pane.Resize(80, 25);
  EXPECT_TRUE(pane.WaitFor([&](const std::string& screen) { return Lines(screen) == before; }))
      << pane.Capture();
}

// Keys typed while the notice hides the screen are dropped: q, which would end the demo, is
// aimed at a screen the user cannot see.
TEST_P(TerminalDemo, KeysTypedUnderTheSizeNoticeAreDropped) {
  DemoPane pane(GetParam());
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  pane.Resize(60, 20);
  ASSERT_TRUE(pane.WaitForText("Please enlarge it.")) << pane.Capture();
  pane.SendKeys("q");
  ASSERT_TRUE(pane.WaitForInputRead());
  pane.Resize(80, 25);
  ASSERT_TRUE(pane.WaitForText("colours")) << pane.Capture();
  EXPECT_EQ(pane.Row(25), "key:");
  pane.SendKeys("B");
  EXPECT_TRUE(pane.WaitForRow(25, "key: 42")) << pane.Capture();
}

TEST(TerminalDemoRefuses, WithoutATerminal) {
  int status = 0;
  const std::string output = RunShell(Quote(ORB_TERMINAL_DEMO) + " </dev/null 2>&1", &status);
  EXPECT_EQ(output, "ORB needs a terminal: its standard input and output must both be one.\n");
  EXPECT_EQ(status, 1);
}

// Refused before the terminal is touched: its modes stay as they were.
TEST(TerminalDemoRefuses, TerminalTypesItCannotDrawOn) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* term;
    const char* message;
  };
  const Case cases[] = {
      {"nosuch", "ORB cannot use this terminal: the terminal type \"nosuch\" is not known here."},
      // Known, but without cursor addressing: only the last row would ever be drawn.
      {"dumb",
       "ORB cannot use this terminal: the terminal type \"dumb\" cannot move the cursor about "
       "the screen."},
      {"glasstty",
       "ORB cannot use this terminal: the terminal type \"glasstty\" cannot move the cursor "
       "about the screen."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    DemoPane pane(c.term, 200);  // wide enough for the message on one row
    ASSERT_TRUE(pane.WaitForText("modes:")) << pane.Capture();
    const std::string screen = pane.Capture();
    EXPECT_EQ(screen.find(std::string(c.message) + "\ndemo ended with status 1\nmodes: ixon "
                                                   "icanon echo\n"),
              0u)
        << screen;
  }
}

TEST(TerminalDemoJobControl, StopsAndContinues) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  if (std::system("command -v bash >/dev/null 2>&1") != 0) GTEST_SKIP() << "no bash";
  DemoPane pane(DemoPane::InteractiveShell{});
  ASSERT_TRUE(pane.WaitForText("prompt$")) << pane.Capture();
  pane.SendKeys(Quote(ORB_TERMINAL_DEMO) + " Enter");
  ASSERT_NE(pane.WaitForDemo(), 0) << pane.Capture();
  const auto before = Lines(pane.Capture());
  pane.SendKeys("C-z");
  // Stopped: the shell's own screen is back, with its prompt.
  ASSERT_TRUE(pane.WaitForText("Stopped")) << pane.Capture();
  EXPECT_EQ(pane.Capture().find("ORB terminal demo"), std::string::npos) << pane.Capture();
  pane.SendKeys("fg Enter");
  ASSERT_TRUE(pane.WaitFor([&](const std::string& screen) { return Lines(screen) == before; }))
      << pane.Capture();
  pane.SendKeys("Up");
  EXPECT_TRUE(pane.WaitForRow(25, "key: 00 48")) << pane.Capture();
  pane.SendKeys("q");
  EXPECT_TRUE(pane.WaitFor([](const std::string& screen) {
    return screen.find("ORB terminal demo") == std::string::npos &&
           screen.find("prompt$ fg\n") != std::string::npos;
  })) << pane.Capture();
}

TEST_P(TerminalDemo, TerminalIsRestoredOnEveryWayOut) {
  struct Case {
    const char* name;
    const char* keys;  // typed into the demo, or empty to send it signal
    int signal;
    int status;
  };
  const Case cases[] = {
      {"q", "q", 0, 0},
      {"std::exit", "x", 0, 3},
      {"uncaught exception", "e", 0, 128 + SIGABRT},
      {"Ctrl+C", "C-c", 0, 128 + SIGINT},
      {"SIGTERM", "", SIGTERM, 128 + SIGTERM},
      {"SIGHUP", "", SIGHUP, 128 + SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DemoPane pane(GetParam());
    const int pid = pane.WaitForDemo();
    ASSERT_NE(pid, 0) << pane.Capture();
    if (c.signal != 0) {
      kill(pid, c.signal);
    } else {
      pane.SendKeys(c.keys);
    }
    const std::string ended = "demo ended with status " + std::to_string(c.status);
    ASSERT_TRUE(pane.WaitForText("modes:")) << pane.Capture();
    const std::string screen = pane.Capture();
    EXPECT_NE(screen.find(ended), std::string::npos) << screen;
    EXPECT_NE(screen.find("modes: ixon icanon echo\n"), std::string::npos) << screen;
    // Nothing of the demo's screen stays behind.
    EXPECT_EQ(screen.find("ORB terminal demo"), std::string::npos) << screen;
  }
}

}  // namespace
