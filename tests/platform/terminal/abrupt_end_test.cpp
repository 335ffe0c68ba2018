// The demo program on a pseudo terminal of our own, ended abruptly: by a crash, by a signal,
// or by the terminal going away or being taken from it. The terminal's modes are read from the
// pty itself, and how the process ended from waitpid.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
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

// The demo's process group loses its terminal as when the program that started it is killed
// (kill -9) while the demo has the screen: the shell reaps the killed program and takes the
// terminal back for itself, and the demo is left in an orphaned background group, where
// every read of the terminal fails. Here a stand-in shell on the pty runs a job that starts
// the demo and sleeps; the test kills the job and types a key that the shell does not read.
class OrphanedDemo {
 public:
  OrphanedDemo() {
    // The demo's parent once its job is gone, so that its end can be waited for.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int pids[2];
    if (pipe(pids) != 0) return;
    winsize size{25, 80, 0, 0};
    shell_ = forkpty(&master_, nullptr, nullptr, &size);
    if (shell_ == 0) RunShell(pids[1]);
    close(pids[1]);
    pid_t read_pids[2] = {-1, -1};
    if (read(pids[0], read_pids, sizeof read_pids) == sizeof read_pids) {
      job_ = read_pids[0];
      demo_ = read_pids[1];
    }
    close(pids[0]);
  }
  ~OrphanedDemo() {
    if (demo_ > 0 && !demo_status_) {
      kill(demo_, SIGKILL);
      waitpid(demo_, nullptr, 0);
    }
    if (shell_ > 0) {
      kill(shell_, SIGKILL);
      waitpid(shell_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

  pid_t job() const { return job_; }
  pid_t demo() const { return demo_; }

  // Reads the pty until text has come (the demo's screen, the shell's word).
  bool WaitFor(const std::string& text) {
    const auto deadline = Clock::now() + kPatience;
    while (output_.find(text) == std::string::npos && Clock::now() < deadline) {
      pollfd input{master_, POLLIN, 0};
      if (poll(&input, 1, 100) <= 0) continue;
      char buffer[8192];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      output_.append(buffer, static_cast<size_t>(n));
    }
    return output_.find(text) != std::string::npos;
  }
  void Type(const std::string& keys) const {
    [[maybe_unused]] const ssize_t n = write(master_, keys.data(), keys.size());
  }

  // Waits for the demo to end, for as long as it sleeps; its wait status, or nothing when it is
  // still there after a long wait or has used a second of processor time meanwhile (it spins).
  std::optional<int> WaitForEnd() {
    const auto deadline = Clock::now() + kPatience;
    const long start = ProcessorTicks(demo_);
    while (Clock::now() < deadline && ProcessorTicks(demo_) - start < sysconf(_SC_CLK_TCK)) {
      int status = 0;
      if (waitpid(demo_, &status, WNOHANG) == demo_) return demo_status_ = status;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

 private:
  // The shell: the job in a process group of its own in the foreground, then, once the job is
  // gone, the terminal back to the shell's group; then it sleeps, reading nothing.
  [[noreturn]] static void RunShell(int pids_fd) {
    signal(SIGTTOU, SIG_IGN);  // as a shell does, to hand the terminal about
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      tcsetpgrp(STDIN_FILENO, getpid());
      const pid_t demo = fork();
      if (demo == 0) {
        signal(SIGTTOU, SIG_DFL);
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        execl(ORB_TERMINAL_DEMO, ORB_TERMINAL_DEMO, static_cast<char*>(nullptr));
        _exit(127);
      }
      const pid_t pids[2] = {getpid(), demo};
      [[maybe_unused]] const ssize_t n = write(pids_fd, pids, sizeof pids);
      for (;;) pause();
    }
    setpgid(job, job);
    while (waitpid(job, nullptr, 0) < 0 && errno == EINTR) {
    }
    tcsetpgrp(STDIN_FILENO, getpgrp());
    std::fputs("shell has the terminal\n", stdout);
    std::fflush(stdout);
    for (;;) pause();
  }

  // User and system time of process pid so far, in clock ticks.
  static long ProcessorTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int k = 3; k <= 13; ++k) fields >> field;  // state ... cmajflt
    fields >> utime >> stime;
    return utime + stime;
  }

  pid_t shell_ = -1;
  pid_t job_ = -1;
  pid_t demo_ = -1;
  int master_ = -1;
  std::string output_;
  std::optional<int> demo_status_;
};

// A key typed then ends the demo as a hang-up does, at once, instead of a read failing for
// ever at full speed.
TEST(TerminalTakenAway, EndsTheProgramAsAHangUpDoes) {
  OrphanedDemo demo;
  ASSERT_GT(demo.demo(), 0);
  ASSERT_TRUE(demo.WaitFor("colours"));
  kill(demo.job(), SIGKILL);
  ASSERT_TRUE(demo.WaitFor("shell has the terminal"));
  demo.Type("x");
  const std::optional<int> status = demo.WaitForEnd();
  ASSERT_TRUE(status.has_value()) << "the demo went on without its terminal";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP) << "wait status " << *status;
}

}  // namespace
