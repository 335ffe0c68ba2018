#include "platform/print_command.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/write_all.h"

namespace orb::platform {
namespace {

constexpr char kShell[] = "/bin/sh";

// Between fork and exec: only calls that are safe there.
[[noreturn]] void ExecInChild(int job_in, const char* command,
                              const struct sigaction& pipe_signal) {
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

}  // namespace

bool RunPrintCommand(const std::string& command, std::string_view job) {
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

  const pid_t pid = fork();
  if (pid == 0) ExecInChild(ends[0], command.c_str(), old_pipe);
  close(ends[0]);
  if (pid > 0) WriteAll(ends[1], job);
  close(ends[1]);
  int status = 0;
  bool ended = false;
  if (pid > 0) {
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    ended = waited == pid;
  }
  sigaction(SIGPIPE, &old_pipe, nullptr);
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace orb::platform
