// The demo program on a pseudo terminal of our own, ended abruptly: by a crash, by a signal,
// or by the terminal going away. The terminal's modes are read from the pty itself, and how
// the process ended from waitpid.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Generous: a loaded machine starts the sanitizer build slowly. A test that passes never
// waits this long.
constexpr auto kPatience = std::chrono::seconds(30);

class DemoOnPty {
 public:
  explicit DemoOnPty(bool ignore_hangup = false) {
    winsize size{25, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (ignore_hangup) signal(SIGHUP, SIG_IGN);  // as under nohup
      const rlimit no_core{0, 0};  // the crashes are on purpose: no core files in the build
      setrlimit(RLIMIT_CORE, &no_core);
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("SHELL", "/bin/sh", 1);  // the command interpreter the demo's children run in
      unsetenv("COMSPEC");
      execl(ORB_TERMINAL_DEMO, ORB_TERMINAL_DEMO, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~DemoOnPty() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    CloseTerminal();
  }

  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

  // Reads what the demo writes until text has appeared, from byte from of its output on.
  bool WaitFor(const std::string& text, size_t from = 0) {
    const auto deadline = Clock::now() + kPatience;
    while (output_.find(text, from) == std::string::npos && Clock::now() < deadline) {
      if (ReadSome(100) < 0) return false;
    }
    return output_.find(text, from) != std::string::npos;
  }
  void Type(const std::string& keys) const {
    [[maybe_unused]] const ssize_t n = write(master_, keys.data(), keys.size());
  }
  termios Modes() const {
    termios modes{};
    tcgetattr(master_, &modes);
    return modes;
  }
  // The other side of the terminal goes, as when a terminal window is closed.
  void CloseTerminal() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

  // Waits for the demo to end, reading what it still writes; its wait status, or nothing
  // when it is still running after a long wait.
  std::optional<int> WaitForEnd() {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        while (ReadSome(0) > 0) {
        }
        return status_;
      }
      if (ReadSome(20) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

 private:
  // Reads what arrives within timeout_ms; how many bytes came, or -1 when the terminal is
  // closed or its other side gone.
  ssize_t ReadSome(int timeout_ms) {
    if (master_ < 0) return -1;
    pollfd input{master_, POLLIN, 0};
    if (poll(&input, 1, timeout_ms) <= 0) return 0;
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return -1;
    output_.append(buffer, static_cast<size_t>(n));
    return n;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  std::string output_;
  std::optional<int> status_;
};

// The demo's screen is up and the terminal in its program mode.
void StartDemo(DemoOnPty& demo) {
  ASSERT_GT(demo.pid(), 0);
  ASSERT_TRUE(demo.WaitFor("colours")) << demo.output();
  const termios modes = demo.Modes();
  ASSERT_EQ(modes.c_lflag & (ICANON | ECHO), 0u);
}

struct CrashCase {
  const char* name;
  const char* key;  // typed into the demo, or empty to send it the signal
  int signal;
};

void PrintTo(const CrashCase& c, std::ostream* out) {
  *out << c.name;
}

class AbruptEnd : public testing::TestWithParam<CrashCase> {};

INSTANTIATE_TEST_SUITE_P(
    Signals, AbruptEnd,
    testing::Values(CrashCase{"segmentation_fault", "s", SIGSEGV},
                    CrashCase{"stack_overflow", "o", SIGSEGV}, CrashCase{"SIGSEGV", "", SIGSEGV},
                    CrashCase{"SIGBUS", "", SIGBUS}, CrashCase{"SIGFPE", "", SIGFPE},
                    CrashCase{"SIGILL", "", SIGILL}, CrashCase{"SIGQUIT", "", SIGQUIT},
                    CrashCase{"SIGABRT", "", SIGABRT}, CrashCase{"SIGTERM", "", SIGTERM}),
    [](const testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

// The shell's terminal comes back in its line mode, the screen of its own included, and the
// process still ends by the signal, so that its parent sees it (and a core dump is written
// where they are enabled).
TEST_P(AbruptEnd, RestoresTheTerminalAndEndsByTheSignal) {
  const CrashCase& c = GetParam();
  DemoOnPty demo;
  StartDemo(demo);
  const size_t shown = demo.output().size();
  if (*c.key != '\0') {
    demo.Type(c.key);
  } else {
    kill(demo.pid(), c.signal);
  }
  const std::optional<int> status = demo.WaitForEnd();
  ASSERT_TRUE(status.has_value()) << "the demo did not end";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << "wait status " << *status;
  const termios modes = demo.Modes();
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | ISIG), tcflag_t{ICANON | ECHO | ISIG});
  EXPECT_NE(modes.c_iflag & IXON, 0u);
  // xterm's way back from the program's own screen.
  EXPECT_NE(demo.output().find("\033[?1049l", shown), std::string::npos);
}

// A terminal that hangs up while SIGHUP is ignored (nohup) ends the program as SIGHUP would
// have, instead of leaving it reading a dead terminal for ever.
TEST(TerminalHangUp, EndsTheProgramAsSigHupDoes) {
  for (const bool ignored : {false, true}) {
    SCOPED_TRACE(ignored ? "SIGHUP ignored" : "SIGHUP caught");
    DemoOnPty demo(ignored);
    StartDemo(demo);
    demo.CloseTerminal();
    const std::optional<int> status = demo.WaitForEnd();
    ASSERT_TRUE(status.has_value()) << "the demo went on after its terminal hung up";
    const int shell_status = WIFSIGNALED(*status) ? 128 + WTERMSIG(*status) : WEXITSTATUS(*status);
    EXPECT_EQ(shell_status, 128 + SIGHUP) << "wait status " << *status;
  }
}

// The calculator's way out while a child program has the terminal: the signal goes on to the
// child, which ends first, so that nothing of the package stays running on the terminal.
TEST(SignalWhileAChildRuns, EndsTheChildFirst) {
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal_number));
    DemoOnPty demo;
    StartDemo(demo);
    demo.Type("w");
    ASSERT_TRUE(demo.WaitFor("child pid ")) << demo.output();
    const size_t at = demo.output().find("child pid ") + 10;
    ASSERT_TRUE(demo.WaitFor("\n", at)) << demo.output();
    const pid_t child = static_cast<pid_t>(std::atoi(demo.output().c_str() + at));
    ASSERT_GT(child, 0);
    kill(demo.pid(), signal_number);
    const std::optional<int> status = demo.WaitForEnd();
    const bool child_running = kill(child, 0) == 0;
    if (child_running) kill(child, SIGKILL);
    ASSERT_TRUE(status.has_value()) << "the demo did not end";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number)
        << "wait status " << *status;
    EXPECT_FALSE(child_running) << "the child program was left running";
  }
}

}  // namespace
