#include "platform/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/escapable_wait.h"

namespace orb::platform {
namespace {

constexpr char kShell[] = "/bin/sh";

// Between fork and exec: only calls that are safe there.
[[noreturn]] void ExecShell(int job_in, const char* command, const struct sigaction& pipe_signal) {
  sigaction(SIGPIPE, &pipe_signal, nullptr);
  const int null = open("/dev/null", O_WRONLY);
  if (dup2(job_in, STDIN_FILENO) < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0 ||
      dup2(null, STDERR_FILENO) < 0) {
    _exit(127);
  }
  char* const argv[] = {const_cast<char*>(kShell), const_cast<char*>("-c"),
                        const_cast<char*>(command), nullptr};
  execv(kShell, argv);
  _exit(127);
}

// The signals on which the command's group ends as a whole; the first is the one the kernel
// sends the group's leader when the program ends.
constexpr int kGroupEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void EndGroup(int) {
  kill(0, SIGKILL);
}

// The leader of the command's process group, between the program and the shell: a group of
// its own, so that Esc can end the command and whatever it started, and the program not; and
// a leader that ends that group when the program ends without doing so (Ctrl+C, a crash),
// since signals from the terminal no longer reach it. It ends as the shell ended. Only calls
// that are safe after fork.
[[noreturn]] void LeadCommandGroup(pid_t program, const int pipe_ends[2], const char* command,
                                   const struct sigaction& pipe_signal) {
  setpgid(0, 0);
  struct sigaction end_group {};
  end_group.sa_handler = EndGroup;
  sigemptyset(&end_group.sa_mask);
  for (int signal_number : kGroupEndingSignals) sigaction(signal_number, &end_group, nullptr);
  prctl(PR_SET_PDEATHSIG, kGroupEndingSignals[0]);
  if (getppid() != program) EndGroup(0);  // the program ended before the line above
  const pid_t shell = fork();
  if (shell == 0) {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    for (int signal_number : kGroupEndingSignals) sigaction(signal_number, &plain, nullptr);
    ExecShell(pipe_ends[0], command, pipe_signal);
  }
  // The pipe is the shell's: held here, the job's end would never reach it.
  close(pipe_ends[0]);
  close(pipe_ends[1]);
  if (shell < 0) _exit(127);
  int status = 0;
  while (waitpid(shell, &status, 0) < 0) {
    if (errno != EINTR) _exit(127);
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

// Sends job into the pipe as fast as the command reads it. False at Esc; true when all of it
// went, or the command stopped reading (a closed pipe, EPIPE: its status then tells).
bool SendJob(int pipe_in, std::string_view job, Machine* machine) {
  fcntl(pipe_in, F_SETFL, fcntl(pipe_in, F_GETFL) | O_NONBLOCK);
  while (!job.empty()) {
    const ssize_t n = write(pipe_in, job.data(), job.size());
    if (n > 0) {
      job.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      if (!WaitUnlessEscaped(machine, pipe_in, POLLOUT)) return false;
    } else if (n < 0 && errno != EINTR) {
      return true;
    }
  }
  return true;
}

// Waits for the command to end. False at Esc. Where the system cannot watch a process through
// a descriptor (pidfd_open, Linux 5.3; the browser build has none), the wait is waitpid's,
// without the keyboard.
bool AwaitEnd(pid_t pid, Machine* machine) {
#ifdef SYS_pidfd_open
  const int process = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (process < 0) return true;
  const bool ended = WaitUnlessEscaped(machine, process, POLLIN);
  close(process);
  return ended;
#else
  (void)pid;
  (void)machine;
  return true;
#endif
}

}  // namespace

bool RunPrintCommand(const std::string& command, std::string_view job, Machine* machine) {
  if (command.find_first_not_of(" \t") == std::string::npos) return false;
  int ends[2];
  // Close-on-exec: the command must not hold the writing end, or it would never see the
  // job's end.
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  // A command that stops reading must not end us: its write then fails with EPIPE instead.
  struct sigaction ignore {
  }, old_pipe{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &old_pipe);

  const pid_t program = getpid();
  const pid_t pid = fork();
  if (pid == 0) LeadCommandGroup(program, ends, command.c_str(), old_pipe);
  close(ends[0]);
  bool escaped = false;
  if (pid > 0) {
    // Set here too, so that the group is there for Esc whichever of us runs first.
    setpgid(pid, pid);
    escaped = !SendJob(ends[1], job, machine);
  }
  close(ends[1]);
  int status = 0;
  bool ended = false;
  if (pid > 0) {
    if (!escaped) escaped = !AwaitEnd(pid, machine);
    if (escaped) kill(-pid, SIGKILL);
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    ended = waited == pid;
  }
  sigaction(SIGPIPE, &old_pipe, nullptr);
  return !escaped && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace orb::platform
