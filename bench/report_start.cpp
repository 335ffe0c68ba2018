// Start to exit of orbexe without a screen against a C hello world, all run as processes the
// same way: spawned in a folder holding the delivered orb.dft, standard input and output on
// /dev/null, timed from the spawn to the wait's return. The programs take turns, round after
// round, so a change in the machine's load falls on all of them; medians.
//
// Usage: orb_bench_report_start <orbexe> <orb.dft> [rounds]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pty_child.h"

extern char** environ;

namespace {

using orb::bench::Clock;
using orb::bench::Median;
using orb::bench::Ms;

struct Command {
  std::string shown;
  std::vector<std::string> argv;
  std::vector<double> ms;
};

// The time from spawn to exit, in ms; negative when the program did not end with status 0.
double TimedRun(const std::vector<std::string>& args, const std::string& folder) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
  const auto t0 = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double ms = Ms(Clock::now() - t0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <orbexe> <orb.dft> [rounds]\n", argv[0]);
    return 2;
  }
  const std::string orbexe = std::filesystem::absolute(argv[1]).string();
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 200;
  const auto dir =
      std::filesystem::temp_directory_path() / ("orb_bench_start_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(argv[2], dir / "orb.dft",
                             std::filesystem::copy_options::overwrite_existing);
  std::vector<Command> commands = {
      {"C hello world", {ORB_HELLO}, {}},
      {"orbexe --version", {orbexe, "--version"}, {}},
      {"orbexe --report d", {orbexe, "--report", "d"}, {}},
      {"orbexe --report d --csv", {orbexe, "--report", "d", "--csv"}, {}},
  };
  int status = 0;
  for (int round = 0; round < rounds && status == 0; ++round) {
    for (Command& c : commands) {
      const double ms = TimedRun(c.argv, dir.string());
      if (ms < 0) {
        std::fprintf(stderr, "%s did not end with status 0\n", c.shown.c_str());
        status = 1;
        break;
      }
      c.ms.push_back(ms);
    }
  }
  std::filesystem::remove_all(dir);
  if (status != 0) return status;
  const double hello = Median(commands.front().ms);
  std::printf("start to exit, medians of %d rounds:\n", rounds);
  for (const Command& c : commands) {
    const double ms = Median(c.ms);
    std::printf("  %-24s %7.3f ms  %5.2fx the hello world\n", c.shown.c_str(), ms, ms / hello);
  }
  return 0;
}
