#include "platform/web/working_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WorkingFolderTest : public ::testing::Test {
 protected:
  WorkingFolderTest() : start(fs::current_path()) {
    fs::create_directories(dir.path() / "delivered");
    Write(dir.path() / "delivered" / "orb.dft", "delivered\r\n");
  }
  ~WorkingFolderTest() override { fs::current_path(start); }
  testing::TempDir dir;
  fs::path start;
  std::string error;
};

TEST_F(WorkingFolderTest, AFreshFolderStartsFromTheDeliveredFiles) {
  const fs::path work = dir.path() / "orb";
  ASSERT_TRUE(PrepareWorkingFolder(work.string(), (dir.path() / "delivered").string(), &error))
      << error;
  EXPECT_EQ(Read(work / "orb.dft"), "delivered\r\n");
  EXPECT_FALSE(fs::exists(work / "orb.dft.new"));
  EXPECT_EQ(fs::current_path(), work);
}

TEST_F(WorkingFolderTest, AKeptFileStaysAsItIs) {
  const fs::path work = dir.path() / "orb";
  fs::create_directories(work);
  Write(work / "orb.dft", "saved last time\r\n");
  ASSERT_TRUE(PrepareWorkingFolder(work.string(), (dir.path() / "delivered").string(), &error));
  EXPECT_EQ(Read(work / "orb.dft"), "saved last time\r\n");
}

TEST_F(WorkingFolderTest, AFolderThatCannotBeMadeIsReported) {
  Write(dir.path() / "taken", "a file where the folder should be");
  EXPECT_FALSE(PrepareWorkingFolder((dir.path() / "taken").string(),
                                    (dir.path() / "delivered").string(), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(WorkingFolderTest, TheStateChangesWithEverySave) {
  const fs::path work = dir.path() / "orb";
  ASSERT_TRUE(PrepareWorkingFolder(work.string(), (dir.path() / "delivered").string(), &error));
  const std::string before = FolderState(work.string());
  EXPECT_EQ(FolderState(work.string()), before);
  // A save as the calculator makes it: the same size, a new file renamed over the old one.
  Write(work / "orb.dft.new", "DELIVERED\r\n");
  fs::rename(work / "orb.dft.new", work / "orb.dft");
  EXPECT_NE(FolderState(work.string()), before);
}

}  // namespace
}  // namespace orb::platform
