#include "platform/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

namespace fs = std::filesystem;
using orb::testing::ReadFile;
using orb::testing::TempDir;
using orb::testing::WriteFile;

// Each failure says which file and why, keeps its cause for the caller, and leaves the folder
// as it was.
TEST(FileWrite, AFailureNamesTheFileKeepsItsCauseAndLeavesNothing) {
  struct Case {
    const char* name;  // in a folder holding "old" (a file) and "folder"
    FileWriter write;
    FileWriteError::Kind kind;
    int error;
    mode_t found;
    const char* why;
  };
  const FileWriter bytes = [](FILE* file, std::string*) { return std::fputs("new", file) >= 0; };
  const Case cases[] = {
      {"missing/new", bytes, FileWriteError::Kind::kSystem, ENOENT, 0, std::strerror(ENOENT)},
      {"folder", bytes, FileWriteError::Kind::kNotAFile, 0, S_IFDIR, "it is a folder, not a file"},
      {"old",
       [](FILE* file, std::string* why) {
         std::fputs("half", file);
         *why = "the picture ran out";
         return false;
       },
       FileWriteError::Kind::kWriter, 0, 0, "the picture ran out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("old"), "old");
    fs::create_directory(dir.File("folder"));
    const std::string path = dir.File(c.name);
    const auto failed = platform::WriteFile(path, WriteTarget::kFileOrStream, c.write);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, c.kind);
    EXPECT_EQ(failed->error, c.error);
    EXPECT_EQ(failed->found, c.found);
    EXPECT_EQ(failed->path, path);
    EXPECT_EQ(failed->message, "cannot write " + path + ": " + c.why);
    EXPECT_EQ(ReadFile(dir.File("old")), "old");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "old"}));
  }
}

// A writer killed in the middle of its bytes, in a child: neither a half file nor a temporary
// is left, whether the name was free or held a file.
TEST(FileWrite, AKillDuringTheWriteLeavesNothingBehind) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "over a file" : "a new name");
    TempDir dir;
    const std::string path = dir.File("out.png");
    if (existing) WriteFile(path, "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::WriteFile(path, WriteTarget::kFileOrStream, [](FILE* file, std::string*) {
        std::fputs(std::string(100000, 'x').c_str(), file);
        std::fflush(file);
        raise(SIGKILL);
        return true;
      });
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(dir.Names(),
              existing ? std::vector<std::string>{"out.png"} : std::vector<std::string>{});
    if (existing) {
      EXPECT_EQ(ReadFile(path), "old");
    }
  }
}

// Where the file system has no unnamed files, a killed writer leaves its hidden file; the next
// write in that folder removes those whose process has ended, and only those.
TEST(FileWrite, TheNextWriteRemovesTheHiddenFilesOfEndedWriters) {
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string of_ended = ".out.png." + std::to_string(ended) + ".0";
  const std::string of_running = ".out.png." + std::to_string(getppid()) + ".0";
  TempDir dir;
  for (const std::string& name :
       {of_ended, of_running, std::string(".notes.txt"), std::string(".out.png.12x.0")}) {
    WriteFile(dir.File(name), "left");
  }
  EXPECT_FALSE(platform::WriteFileText(dir.File("next.svg"), WriteTarget::kFileOrStream, "new"));
  std::vector<std::string> kept = {".notes.txt", of_running, ".out.png.12x.0", "next.svg"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(dir.Names(), kept);
}

}  // namespace
}  // namespace orb::platform
