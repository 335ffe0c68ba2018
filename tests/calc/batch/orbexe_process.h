// Running a built orbexe as a user would: in a folder of the test's, with no terminal
// (standard input from /dev/null), its output and errors caught in files.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace orb::testing {

struct ProcessRun {
  int status = -1;  // exit status, or -1 when it did not exit (a signal, a sanitizer's abort)
  std::string out, err;
};

// Runs program with args in folder cwd. stdout_path is where standard output goes; by
// default a file of the run's own, read back into out. RunAs::kOrdinaryUser gives up root
// first, for a case about permissions.
inline ProcessRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& cwd, const std::string& stdout_path = "",
                             RunAs as = RunAs::kThisUser) {
  TempDir outputs;
  const std::string out_path = stdout_path.empty() ? outputs.File("out") : stdout_path;
  const std::string err_path = outputs.File("err");
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        chdir(cwd.c_str()) != 0) {
      _exit(127);
    }
    if (as == RunAs::kOrdinaryUser && geteuid() == 0) {
      const passwd* user = OrdinaryUser();
      if (user == nullptr || setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 ||
          setuid(user->pw_uid) != 0) {
        _exit(127);
      }
    }
    alarm(60);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (stdout_path.empty()) run.out = ReadFile(out_path);
  run.err = ReadFile(err_path);
  return run;
}

}  // namespace orb::testing
