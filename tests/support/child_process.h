// Running part of a test in a child process: a case that could hang or eat memory ends at an
// alarm instead of taking the test run with it, and a case about permissions can give up
// root first, since root reads and writes through them.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace orb::testing {

enum class RunAs { kThisUser, kOrdinaryUser };

struct ChildOutcome {
  bool finished = false;  // returned in time, neither hanging nor crashing
  std::string result;     // what the function returned
};

// The user that root gives its place to, or nullptr when there is none.
inline const passwd* OrdinaryUser() {
  return getpwnam("nobody");
}

// Whether a case run as RunAs::kOrdinaryUser can give up root (or needs not).
inline bool CanRunAsOrdinaryUser() {
  return geteuid() != 0 || OrdinaryUser() != nullptr;
}

// Hands a file, folder or link to the ordinary user when the tests run as root, so that the
// child that gives up root still owns it.
inline void GiveToOrdinaryUser(const std::string& path) {
  if (geteuid() != 0 || OrdinaryUser() == nullptr) return;
  if (lchown(path.c_str(), OrdinaryUser()->pw_uid, OrdinaryUser()->pw_gid) != 0) return;
}

inline ChildOutcome RunInChild(const std::function<std::string()>& fn, RunAs as = RunAs::kThisUser,
                               unsigned seconds = 20) {
  int pipe_ends[2];
  // Close-on-exec: a program the case starts and leaves running must not hold the result open.
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    close(pipe_ends[0]);
    alarm(seconds);
    if (as == RunAs::kOrdinaryUser && geteuid() == 0) {
      const passwd* user = OrdinaryUser();
      if (user == nullptr || setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 ||
          setuid(user->pw_uid) != 0) {
        _exit(2);
      }
    }
    const std::string result = fn();
    for (size_t done = 0; done < result.size();) {
      const ssize_t n = write(pipe_ends[1], result.data() + done, result.size() - done);
      if (n <= 0) _exit(3);
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(pipe_ends[1]);
  ChildOutcome outcome;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    outcome.result.append(buffer, static_cast<size_t>(n));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

}  // namespace orb::testing
