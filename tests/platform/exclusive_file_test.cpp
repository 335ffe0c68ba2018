#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_write.h"
#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {
namespace fs = std::filesystem;

using orb::testing::ReadFile;
using orb::testing::TempDir;

// Whether the writer found the name taken.
bool Taken(const std::string& path, const std::string& text) {
  const auto failed = CreateFileExclusively(path, text);
  return failed && failed->kind == FileWriteError::Kind::kNameTaken;
}

TEST(ExclusiveFile, MakesTheFileWithAPlainFilesMode) {
  TempDir dir;
  const mode_t old_mask = umask(022);
  const auto failed = CreateFileExclusively(dir.File("orb.dft"), "text\r\n");
  EXPECT_FALSE(failed) << failed->message;
  umask(old_mask);
  EXPECT_EQ(ReadFile(dir.File("orb.dft")), "text\r\n");
  struct stat status {};
  ASSERT_EQ(stat(dir.File("orb.dft").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
  EXPECT_EQ(status.st_nlink, 1u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"orb.dft"});
}

TEST(ExclusiveFile, LeavesWhateverHasTheNameAlone) {
  TempDir dir;
  orb::testing::WriteFile(dir.File("orb.dft"), "mine");
  EXPECT_TRUE(Taken(dir.File("orb.dft"), "new"));
  EXPECT_EQ(ReadFile(dir.File("orb.dft")), "mine");
  // A link to nowhere is a name taken too: writing through it would make a file elsewhere.
  fs::create_symlink(dir.File("elsewhere"), dir.File("link.dft"));
  EXPECT_TRUE(Taken(dir.File("link.dft"), "new"));
  EXPECT_FALSE(fs::exists(dir.File("elsewhere")));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link.dft", "orb.dft"}));
}

TEST(ExclusiveFile, OfManyMakingItAtOnceOneWinsAndItsTextIsWhole) {
  TempDir dir;
  const std::string path = dir.File("orb.dft");
  constexpr int kRacers = 8;
  std::vector<pid_t> racers;
  for (int k = 0; k < kRacers; ++k) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string text(100000, static_cast<char>('a' + k));
      _exit(CreateFileExclusively(path, text) ? 1 : 10 + k);
    }
    racers.push_back(pid);
  }
  int winners = 0, winner = -1;
  for (const pid_t pid : racers) {
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) >= 10) {
      ++winners;
      winner = WEXITSTATUS(status) - 10;
    }
  }
  EXPECT_EQ(winners, 1);
  EXPECT_EQ(ReadFile(path), std::string(100000, static_cast<char>('a' + winner)));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"orb.dft"});
}

TEST(ExclusiveFile, AFolderThatIsNotThereFailsAndSaysWhy) {
  TempDir dir;
  const auto failed = CreateFileExclusively(dir.File("no/orb.dft"), "x");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->kind, FileWriteError::Kind::kSystem);
  EXPECT_EQ(failed->error, ENOENT);
}

}  // namespace
}  // namespace orb::platform
