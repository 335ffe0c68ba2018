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

// Runs program with one argument, standard input from /dev/null, as the ordinary user if asked.
Ending RunProgram(const std::string& program, bool as_ordinary_user = false,
                  const char* argument = "/s") {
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
    execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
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

// A copy of orbhelp in dir that can be run but not read (by anyone but root): the viewer cannot
// open its own file, so it cannot find its manual.
std::string UnreadableCopy(const orb::testing::TempDir& dir) {
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  std::string program = dir.File("orbhelp");
  std::filesystem::copy_file(ORB_ORBHELP, program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_exec |
                                            std::filesystem::perms::group_exec |
                                            std::filesystem::perms::others_exec);
  return program;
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
  const std::string program = UnreadableCopy(dir);
  const Ending e = RunProgram(program, true);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err, "");
  EXPECT_NE(e.status, 0);
  EXPECT_NE(e.status, 121) << "it did not start";
}

// Help, version and a bad option are answered before the manual is opened and before the
// terminal is looked at: here there is no terminal, and the copy cannot read itself.
TEST(OrbhelpEnds, ItsOwnOptionsNeedNeitherTheManualNorTheTerminal) {
  if (!orb::testing::CanRunAsOrdinaryUser()) GTEST_SKIP() << "no user to give up root to";
  orb::testing::TempDir dir;
  const std::string program = UnreadableCopy(dir);
  const Ending version = RunProgram(program, true, "--version");
  EXPECT_EQ(version.out, "orbhelp (ORB) " ORB_VERSION
                         "\n"
                         "Copyright (c) 2026 the ORB developers\n"
                         "License: MIT (free to use, change and pass on; no warranty)\n");
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(version.status, 0);
  const Ending help = RunProgram(program, true, "--help");
  EXPECT_EQ(help.out.rfind("usage: orbhelp", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.status, 0);
  const Ending bad = RunProgram(program, true, "--mono");
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err,
            "orbhelp: unknown option \"--mono\"\nusage: orbhelp [/s] [--help] [--version]\n");
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
}  // namespace orb::viewer
