// How orbhelp ends before it shows anything: the built program run as a child, without a
// terminal, its output read back. A program that got as far as the terminal says that it
// needs one. (A copy without its manual: manual_carrier_test.cpp.)
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace orb::viewer {
namespace {

struct Ending {
  std::string out;
  std::string err;
  int status = -1;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

// Runs program with "/s", standard input from /dev/null, as the ordinary user if asked.
Ending RunProgram(const std::string& program, bool as_ordinary_user = false) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    if (as_ordinary_user && geteuid() == 0) {
      const passwd* user = orb::testing::OrdinaryUser();
      if (user == nullptr || setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 ||
          setuid(user->pw_uid) != 0)
        _exit(120);
    }
    execl(program.c_str(), program.c_str(), "/s", static_cast<char*>(nullptr));
    _exit(121);
  }
  close(out[1]);
  close(err[1]);
  Ending e;
  e.out = ReadAll(out[0]);
  e.err = ReadAll(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return e;
}

// With its manual it goes on to the terminal, and finds none here: the manual is looked at
// first, and only then the terminal.
TEST(OrbhelpEnds, WithItsManualItGoesOnToTheTerminal) {
  const Ending whole = RunProgram(ORB_ORBHELP);
  EXPECT_EQ(whole.out, "");
  EXPECT_NE(whole.err.find("orbhelp: ORB needs a terminal"), std::string::npos) << whole.err;
  EXPECT_EQ(whole.status, 1);
}

TEST(OrbhelpEnds, AnUnreadableOwnFileEndsSilently) {
  if (!orb::testing::CanRunAsOrdinaryUser()) GTEST_SKIP() << "no user to give up root to";
  orb::testing::TempDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const std::string program = dir.File("orbhelp");
  std::filesystem::copy_file(ORB_ORBHELP, program);
  // Run, but not read: the viewer cannot open its own file.
  std::filesystem::permissions(program, std::filesystem::perms::owner_exec |
                                            std::filesystem::perms::group_exec |
                                            std::filesystem::perms::others_exec);
  const Ending e = RunProgram(program, true);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err, "");
  EXPECT_NE(e.status, 0);
  EXPECT_NE(e.status, 121) << "it did not start";
}

}  // namespace
}  // namespace orb::viewer
