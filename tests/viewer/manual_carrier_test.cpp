// A program built with orb_attach_manual carries the block behind its image, finds it from
// its own path, and reads its tree.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/cp437.h"
#include "tests/support/temp_dir.h"
#include "viewer/image_end.h"
#include "viewer/readme.h"

namespace orb::viewer {
namespace {

std::string OutputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  return output;
}

TEST(AttachedManual, TheProgramReadsItsOwnManual) {
  EXPECT_EQ(OutputOf(ORB_MANUAL_CARRIER),
            "Fixture Manual\n"
            "A.    First steps\n"
            "  A.1.  Introduction: 5 lines\n"
            "  A.2.  More\n"
            "    A.2.1. Inner topic: 3 lines\n"
            "B.    Keys: 3 lines\n");
}

TEST(AttachedManual, TheBlockFollowsTheImageOnce) {
  const std::string program = testing::ReadFile(ORB_MANUAL_CARRIER);
  const std::string block = testing::ReadFile(ORB_CARRIER_BLOCK);
  ASSERT_GT(block.size(), 126u);
  ASSERT_GT(program.size(), block.size());
  EXPECT_EQ(program.substr(program.size() - block.size()), block);
  OwnFile file;
  ASSERT_TRUE(file.Open(ORB_MANUAL_CARRIER));
  EXPECT_EQ(LoadImageEnd(file), program.size() - block.size());
}

// Cut back to its bare image, the program says that no manual is attached.
TEST(AttachedManual, TheBareImageHasNoManual) {
  const std::string program = testing::ReadFile(ORB_MANUAL_CARRIER);
  const std::string block = testing::ReadFile(ORB_CARRIER_BLOCK);
  testing::TempDir dir;
  const std::string bare = dir.File("bare");
  testing::WriteFile(bare, program.substr(0, program.size() - block.size()));
  std::filesystem::permissions(bare, std::filesystem::perms::owner_all);
  EXPECT_EQ(OutputOf(bare), "Readme error: no attached data.\n");
}

// The viewer the build makes carries the manual of data/manual/, title and all.
TEST(AttachedManual, OrbhelpCarriesTheDeliveredManual) {
  Readme readme;
  std::ostringstream out;
  ASSERT_TRUE(open_readme(readme, ORB_ORBHELP, out)) << out.str();
  std::ifstream outline(ORB_MANUAL_OUTLINE);
  std::string line;
  while (std::getline(outline, line) && (line.empty() || line.starts_with('#'))) {
  }
  const std::string title = line.substr(line.find('\t') + 1);
  EXPECT_EQ(TitleText(readme.header.title), platform::Cp437(title.substr(0, title.find('\t'))));
  EXPECT_GT(read_topic_level(readme, 0).records.size(), 0u);
  OwnFile file;
  ASSERT_TRUE(file.Open(ORB_ORBHELP));
  EXPECT_EQ(LoadImageEnd(file), readme.block_start);
}

// orbhelp cut back to its image and given 15 bytes or 16 behind it: fewer than 16 say that no
// manual is attached, 16 pass the size test but hold no whole header, and the program ends
// silently. Either way it ends before it touches the terminal: nothing else is written.
TEST(AttachedManual, OrbhelpWithoutAManualEndsBeforeTheScreen) {
  const std::string program = testing::ReadFile(ORB_ORBHELP);
  const std::string block = testing::ReadFile(ORB_ORBHELP_BLOCK);
  ASSERT_GT(program.size(), block.size());
  const std::string image = program.substr(0, program.size() - block.size());
  struct Case {
    size_t behind;
    const char* output;
  };
  testing::TempDir dir;
  for (const Case& c : {Case{0, "Readme error: no attached data.\n"},
                        Case{15, "Readme error: no attached data.\n"}, Case{16, ""}}) {
    const std::string copy = dir.File("orbhelp");
    testing::WriteFile(copy, image + block.substr(0, c.behind));
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    EXPECT_EQ(OutputOf(copy + " </dev/null 2>&1"), c.output) << c.behind;
  }
}

}  // namespace
}  // namespace orb::viewer
