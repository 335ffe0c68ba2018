// The graphics screen in real terminals: the demo in a tmux pane (symbols: braille drawing,
// text as text, typing at the prompt), and on a pseudo terminal that claims a pixel protocol
// (the bytes of the picture).
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"

namespace {

using orb::testing::Lines;
using orb::testing::Quote;
using orb::testing::RunShell;

// The graphics demo in a tmux pane of 80 x 25; after it ends the pane says how.
class DemoPane {
 public:
  DemoPane(const std::string& environment, const std::string& mode) {
    static int count = 0;
    tmux_ = "tmux -u -f /dev/null -L orb-graphics-test-" + std::to_string(getpid()) + "-" +
            std::to_string(++count);
    const std::string script = "TERM=tmux-256color LANG=C.UTF-8 " + environment + " " +
                               Quote(ORB_GRAPHICS_DEMO) + " " + mode +
                               "; echo \"demo ended with status $?\"; exec sleep 600";
    RunShell(tmux_ + " new-session -d -x 80 -y 25 -s demo " + Quote("sh -c " + Quote(script)));
  }
  ~DemoPane() {
    const std::string socket = Display("#{socket_path}");
    RunShell(tmux_ + " kill-server 2>/dev/null");
    if (!socket.empty()) unlink(socket.c_str());
  }
  std::string Capture() const { return RunShell(tmux_ + " capture-pane -p -t demo"); }
  std::string Row(int row) const {
    const auto lines = Lines(Capture());
    return row <= static_cast<int>(lines.size()) ? lines[row - 1] : std::string();
  }
  void SendKeys(const std::string& keys) const { RunShell(tmux_ + " send-keys -t demo " + keys); }
  std::string Display(const std::string& format) const {
    std::string out = RunShell(tmux_ + " display -p -t demo " + Quote(format));
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  bool WaitForText(const std::string& text) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  std::string tmux_;
};

class GraphicsInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tmux";
  }
};

TEST_F(GraphicsInTmux, SymbolsShowDrawingAsBrailleAndTextAsText) {
  // tmux speaks no pixel protocol: auto shows symbols.
  DemoPane pane("", "9");
  ASSERT_TRUE(pane.WaitForText("shown as symbols")) << pane.Capture();
  const auto rows = Lines(pane.Capture());
  ASSERT_GE(rows.size(), 25u);
  // The frame's top line runs through the labels written on it.
  EXPECT_EQ(rows[0].substr(0, std::string("⡏⠉East⠉").size()), "⡏⠉East⠉");
  EXPECT_NE(rows[0].find("sideview⢹"), std::string::npos) << rows[0];
  EXPECT_EQ(rows[1], "⡇                                      ⢸  ╔═══════╦═════════╗");
  EXPECT_EQ(rows[6].substr(rows[6].size() - std::string("║  8:00 ║  -90.02°║").size()),
            "║  8:00 ║  -90.02°║");
  EXPECT_NE(rows[9].find("(MJ/m² day)  latitude 45.00°"), std::string::npos) << rows[9];
  // The frame's bottom line, all braille.
  EXPECT_EQ(rows[21].find_first_not_of("\xE2\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB"
                                       "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D"
                                       "\x8E\x8F\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B"
                                       "\x9C\x9D\x9E\x9F\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9"
                                       "\xAA\xAB\xAC\xAD\xAE\xAF\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7"
                                       "\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF"),
            std::string::npos)
      << rows[21];
}

TEST_F(GraphicsInTmux, TypingAtThePromptFollowsAndTheTextScreenComesBack) {
  DemoPane pane("ORB_GRAPHICS=symbols", "3");
  ASSERT_TRUE(pane.WaitForText("Type, then Enter")) << pane.Capture();
  pane.SendKeys("h i");
  ASSERT_TRUE(pane.WaitForText("(q quits): hi")) << pane.Capture();
  EXPECT_EQ(pane.Display("#{cursor_x},#{cursor_y},#{cursor_flag}"), "32,22,1");
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitForText("You typed: hi")) << pane.Capture();
  pane.SendKeys("t Enter");
  ASSERT_TRUE(pane.WaitForText("The text screen; a key goes back.")) << pane.Capture();
  EXPECT_EQ(pane.Capture().find("\xE2\xA0"), std::string::npos);  // no braille left over
  pane.SendKeys("x");
  ASSERT_TRUE(pane.WaitForText("╔═══════╦═════════╗")) << pane.Capture();
  EXPECT_EQ(pane.Capture().find("The text screen"), std::string::npos);
  pane.SendKeys("q Enter");
  EXPECT_TRUE(pane.WaitForText("demo ended with status 0")) << pane.Capture();
}

TEST_F(GraphicsInTmux, SnapshotsWhileWaitingForKeys) {
  orb::testing::TempDir dir;
  DemoPane pane("ORB_SNAPSHOTS=" + Quote(dir.path().string()), "9");
  ASSERT_TRUE(pane.WaitForText("Type, then Enter")) << pane.Capture();
  const std::string first = dir.File("demo_001.png");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(first) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(std::filesystem::exists(first));
  pane.SendKeys("a Enter");
  ASSERT_TRUE(pane.WaitForText("You typed: a")) << pane.Capture();
  pane.SendKeys("q Enter");
  ASSERT_TRUE(pane.WaitForText("demo ended with status 0")) << pane.Capture();
  EXPECT_TRUE(std::filesystem::exists(dir.File("demo_002.png")));
}

// The demo on a pseudo terminal of 100 x 30 cells of 10 x 20 pixels, under a TERM that names
// a terminal with a pixel protocol; returns what it wrote before "q" Enter ended it.
std::string PixelOutput(const std::string& term, const std::string& setting,
                        const std::string& program = "", const std::string& terminfo = "") {
  winsize size{};
  size.ws_col = 100;
  size.ws_row = 30;
  size.ws_xpixel = 1000;
  size.ws_ypixel = 600;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", term.c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("ORB_GRAPHICS", setting.c_str(), 1);
    unsetenv("ORB_SNAPSHOTS");
    if (!program.empty()) setenv("TERM_PROGRAM", program.c_str(), 1);
    if (!terminfo.empty()) setenv("TERMINFO", terminfo.c_str(), 1);
    execl(ORB_GRAPHICS_DEMO, ORB_GRAPHICS_DEMO, "9", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string out;
  bool sent_quit = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 300) <= 0) {
      // Quiet: the picture is out; end the demo.
      if (!sent_quit && !out.empty()) {
        sent_quit = write(master, "q\r", 2) == 2;
        continue;
      }
      if (sent_quit) break;
      continue;
    }
    char buffer[65536];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return out;
}

TEST(GraphicsInPixels, KittyTerminalGetsAnImageAndItIsTakenAwayAtTheEnd) {
  // Kitty names itself xterm-kitty; Debian's terminfo has the entry as "kitty".
  orb::testing::TempDir terminfo;
  const std::string compile =
      "infocmp -x kitty 2>/dev/null | sed 's/^kitty|/xterm-kitty|/' | "
      "tic -x -o " +
      Quote(terminfo.path().string()) + " - 2>/dev/null";
  if (std::system(compile.c_str()) != 0) {
    GTEST_SKIP() << "no terminfo entry for kitty (Debian package ncurses-term)";
  }
  const std::string out = PixelOutput("xterm-kitty", "auto", "", terminfo.path().string());
  const size_t image = out.find("\033_Ga=T");
  ASSERT_NE(image, std::string::npos);
  EXPECT_NE(out.find("\033_Ga=d\033\\", image), std::string::npos);
}

TEST(GraphicsInPixels, ItermTerminalGetsAnInlineImage) {
  const std::string out = PixelOutput("xterm-256color", "auto", "iTerm.app");
  EXPECT_NE(out.find("\033]1337;File="), std::string::npos);
}

TEST(GraphicsInPixels, SixelsWhenAskedForPixelsInAnUnknownTerminal) {
  const std::string out = PixelOutput("xterm-256color", "pixels");
  const size_t start = out.find("\033P");
  ASSERT_NE(start, std::string::npos);
  EXPECT_NE(out.find('q', start), std::string::npos);
  EXPECT_NE(out.find("\033\\", start), std::string::npos);
}

// The first number after `key` in text from `from`, or -1.
long NumberAfter(const std::string& text, const std::string& key, size_t from = 0) {
  const size_t at = text.find(key, from);
  if (at == std::string::npos) return -1;
  return std::strtol(text.c_str() + at + key.size(), nullptr, 10);
}

// On the pseudo terminal's cells of 10 x 20 pixels the picture is 4:3, centred in the PC
// screen's 80 x 25 cells: 67 columns from the seventh, 670 x 500 pixels.
TEST(GraphicsInPixels, ThePictureIsFourByThreeInTheScreensCells) {
  const std::string sixels = PixelOutput("xterm-256color", "pixels");
  const size_t start = sixels.find("\033P");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(sixels.rfind("\033[1;7H", start), start - 6);
  // The raster attributes: aspect 1:1, then the width and height in pixels.
  const size_t raster = sixels.find("\"1;1;", start);
  ASSERT_NE(raster, std::string::npos);
  const long width = NumberAfter(sixels, "\"1;1;", start);
  const long height = NumberAfter(sixels, ";", raster + 5);
  EXPECT_EQ(width, 670);
  EXPECT_NEAR(height, 500, 5);  // whole bands of six sixel rows

  const std::string iterm = PixelOutput("xterm-256color", "auto", "iTerm.app");
  const size_t image = iterm.find("\033]1337;File=");
  ASSERT_NE(image, std::string::npos);
  EXPECT_EQ(iterm.rfind("\033[1;7H", image), image - 6);
  EXPECT_EQ(NumberAfter(iterm, "width=", image), 67);
  EXPECT_EQ(NumberAfter(iterm, "height=", image), 25);
}

TEST(GraphicsInPixels, AutoInAnUnknownTerminalStaysWithSymbols) {
  const std::string out = PixelOutput("xterm-256color", "auto");
  EXPECT_EQ(out.find("\033P"), std::string::npos);
  EXPECT_EQ(out.find("\033_G"), std::string::npos);
  EXPECT_NE(out.find("symbols"), std::string::npos);  // the label, drawn as text
}

}  // namespace
