#include "platform/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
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

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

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
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"folder", "old"}));
  }
}

}  // namespace
}  // namespace orb::platform
