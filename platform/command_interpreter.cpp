#include "platform/command_interpreter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_path.h"
#include "platform/video_memory.h"

namespace orb::platform {
namespace {

// The signals that end us from outside. While a child has the terminal they are passed on to
// it and we end only once it has: ending first would leave it running on a terminal that the
// shell takes back.
constexpr std::array<int, 2> kPassedOnSignals = {SIGTERM, SIGHUP};

volatile sig_atomic_t running_child = 0;  // its pid while it runs
volatile sig_atomic_t passed_on = 0;      // the signal that came meanwhile

void PassOnToChild(int signal_number) {
  passed_on = signal_number;
  const pid_t child = running_child;
  if (child > 0) kill(child, signal_number);
}

// How a child ended, and the signal that asks us to end too (0: none).
struct ChildEnd {
  int status = 0;
  int signal_passed_on = 0;
};

ChildEnd RunAndWait(const std::string& shell, const std::string& command) {
  std::vector<std::string> args{shell};
  if (!command.empty()) {
    args.push_back("-c");
    args.push_back(command);
  }
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Like system(): the parent ignores the keyboard's signals while the child owns the terminal.
  struct sigaction ignore {
  }, old_int{}, old_quit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);
  // A signal ignored (nohup) stays ignored, for us and the child.
  struct sigaction pass_on {};
  pass_on.sa_handler = PassOnToChild;
  sigfillset(&pass_on.sa_mask);
  std::array<struct sigaction, kPassedOnSignals.size()> old_passed_on{};
  passed_on = 0;
  for (size_t i = 0; i < kPassedOnSignals.size(); ++i) {
    sigaction(kPassedOnSignals[i], nullptr, &old_passed_on[i]);
    if (old_passed_on[i].sa_handler != SIG_IGN) sigaction(kPassedOnSignals[i], &pass_on, nullptr);
  }
  const auto restore_signals = [&] {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    for (size_t i = 0; i < kPassedOnSignals.size(); ++i) {
      sigaction(kPassedOnSignals[i], &old_passed_on[i], nullptr);
    }
  };

  const pid_t pid = fork();
  if (pid == 0) {
    restore_signals();
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    execv(shell.c_str(), argv.data());
    std::perror(shell.c_str());
    _exit(127);
  }
  ChildEnd end;
  int status = 0;
  if (pid < 0) {
    std::perror("fork");
    status = 127 << 8;
  } else {
    running_child = pid;
    // One that came before the child was there to take it.
    if (passed_on != 0) kill(pid, passed_on);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      // A child that leads a process group of its own (an interactive shell does) gets the
      // signal for its whole group, as the terminal would send it.
      if (passed_on != 0 && getpgid(pid) == pid) kill(-pid, passed_on);
    }
    running_child = 0;
  }
  end.signal_passed_on = passed_on;
  restore_signals();
  end.status =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return end;
}

}  // namespace

std::string ShellQuote(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::string SystemCommandInterpreter::ShellPath() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "/bin/sh";
}

std::string SystemCommandInterpreter::Resolve(std::string_view line) const {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string(line);
  const size_t end = line.find(' ', start);
  const std::string_view word = line.substr(start, end - start);
  const char* path = std::getenv("PATH");
  const auto found = FindProgram(word, own_dir_, path != nullptr ? path : "/usr/bin:/bin");
  if (!found) return std::string(line);
  std::string resolved = ShellQuote(*found);
  if (end != std::string_view::npos) resolved += line.substr(end);
  return resolved;
}

void SystemCommandInterpreter::Run(std::string_view line) {
  const bool interactive = line.find_first_not_of(' ') == std::string_view::npos;
  // The shell gives way to the program (exec), so that the child we wait for, and pass the
  // ending signals on to, is the program itself and not a shell waiting for it.
  const std::string command = interactive ? std::string() : "exec " + Resolve(line);
  // The child inherits the screen's cells through the environment, as a PC program finds video
  // memory as its parent left it.
  const std::optional<std::string> video_memory =
      screen_ != nullptr ? SaveVideoMemory(*screen_) : std::nullopt;
  if (video_memory) setenv(kVideoMemoryVariable, video_memory->c_str(), 1);
  if (front_end_ != nullptr) front_end_->Suspend();
  const ChildEnd end = RunAndWait(ShellPath(), command);
  if (video_memory) {
    unsetenv(kVideoMemoryVariable);
    unlink(video_memory->c_str());
  }
  // The child is gone: now the signal ends us as it would have, the terminal's restore first.
  if (end.signal_passed_on != 0) raise(end.signal_passed_on);
  if (front_end_ != nullptr) {
    if (!interactive && end.status != 0) front_end_->PauseAfterFailedChild();
    front_end_->Resume();
  }
}

}  // namespace orb::platform
