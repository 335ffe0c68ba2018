#include "platform/terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace orb::platform::terminal {
namespace {

// The crashes among them too: a program that dies of a bad pointer must not take the shell's
// echo and line editing with it.
constexpr std::array<int, 9> kEndingSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
                                               SIGSEGV, SIGBUS,  SIGFPE, SIGILL};

// A crash may come from a stack that has run out; the handler then runs on a stack of its
// own, made once, when the thread has none (a sanitizer may have set one up already).
constexpr size_t kHandlerStackSize = size_t{64} * 1024;
alignas(16) char handler_stack[kHandlerStackSize];

void UseHandlerStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t own{};
  own.ss_sp = handler_stack;
  own.ss_size = sizeof handler_stack;
  sigaltstack(&own, nullptr);
}

struct RestoreState {
  volatile sig_atomic_t needed = 0;
  bool armed = false;
  int fd = -1;
  termios saved{};
  char reset[512] = {};
  size_t reset_length = 0;
  std::array<struct sigaction, kEndingSignals.size()> previous{};
  std::array<bool, kEndingSignals.size()> installed{};
  std::terminate_handler previous_terminate = nullptr;
  bool exit_hook_registered = false;
};

RestoreState state;

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, data, length);
    if (n > 0) {
      data += n;
      length -= static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // the terminal is gone; nothing more can be done for it
    }
  }
}

void OnEndingSignal(int signal_number) {
  EndAsSignalWould(signal_number);
}

void OnTerminate() {
  RestoreNow();
  if (state.previous_terminate != nullptr) state.previous_terminate();
  std::abort();
}

void OnExit() {
  RestoreNow();
}

}  // namespace

bool ArmRestore(int fd, const termios& saved) {
  if (state.armed) return false;
  state.armed = true;
  state.fd = fd;
  state.saved = saved;
  state.reset_length = 0;

  UseHandlerStack();
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_ONSTACK;
    sigfillset(&action.sa_mask);  // nothing else runs while the terminal is being restored
    sigaction(kEndingSignals[i], nullptr, &state.previous[i]);
    state.installed[i] = state.previous[i].sa_handler != SIG_IGN;
    if (state.installed[i]) sigaction(kEndingSignals[i], &action, nullptr);
  }
  state.previous_terminate = std::set_terminate(OnTerminate);
  if (!state.exit_hook_registered) state.exit_hook_registered = std::atexit(OnExit) == 0;
  return true;
}

void SetResetSequence(std::string_view reset) {
  state.reset_length = std::min(reset.size(), sizeof state.reset);
  std::memcpy(state.reset, reset.data(), state.reset_length);
}

void SetRestoreNeeded(bool needed) {
  state.needed = needed ? 1 : 0;
}

void DisarmRestore() {
  if (!state.armed) return;
  state.needed = 0;
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (state.installed[i]) sigaction(kEndingSignals[i], &state.previous[i], nullptr);
    state.installed[i] = false;
  }
  std::set_terminate(state.previous_terminate);
  state.previous_terminate = nullptr;
  state.armed = false;
}

void RestoreNow() {
  if (state.needed == 0) return;
  state.needed = 0;
  WriteAll(state.fd, state.reset, state.reset_length);
  tcsetattr(state.fd, TCSANOW, &state.saved);
}

void EndAsSignalWould(int signal_number) {
  RestoreNow();
  // End by the signal itself, so the parent sees it and a crash still leaves its core dump. A
  // fault raised again here ends the process before the faulting code would run on. A signal
  // that is ignored (SIGHUP under nohup) is not forced on the process; its status is the same.
  struct sigaction current {};
  sigaction(signal_number, nullptr, &current);
  if (current.sa_handler != SIG_IGN) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal_number);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal_number);
  }
  _exit(128 + signal_number);
}

}  // namespace orb::platform::terminal
