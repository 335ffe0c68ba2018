#include "platform/web/upload_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

namespace fs = std::filesystem;

TEST(UploadLimitTest, AFileLargerThanAnyParameterFileIsRefusedByItsSizeAlone) {
  testing::TempDir dir;
  struct Case {
    const char* name;
    std::uintmax_t size;
    bool refused;
  };
  for (const Case& c :
       {Case{"orb.dft", 420, false}, Case{"empty.dft", 0, false},
        Case{"full.dft", kLargestParameterFile, false},
        Case{"big.dft", kLargestParameterFile + 1, true}, Case{"huge.dft", 20u << 20, true}}) {
    const fs::path path = dir.path() / "upload" / c.name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, c.size);
    const std::string refusal =
        c.refused ? std::string(c.name) + " is larger than 64 KB, which no parameter file is." : "";
    EXPECT_EQ(OversizeUpload(path.string()).value_or(""), refusal) << c.name;
  }
}

TEST(UploadLimitTest, AFileThatIsNotThereIsLeftToTheReader) {
  testing::TempDir dir;
  EXPECT_FALSE(OversizeUpload((dir.path() / "gone.dft").string()).has_value());
}

}  // namespace
}  // namespace orb::platform
