/*
 * Checks that a screen passes from one program to the next through a file named in an environment
 * variable. The parent saves its screen and the variable carries the path. The child then takes
 * over the cells and the cursor and clears the variable. The second test feeds the loader files
 * that differ from a saved one and expects a refusal that leaves the screen as it was.
 */
#include "platform/video_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

// A screen with something in every corner and the cursor off its home.
TextScreen Drawn() {
  TextScreen screen;
  screen.SetColor(14, 1);
  screen.Locate(1, 1);
  screen.Print("\xC9\xCD Calculator");
  screen.Locate(25, 75);
  screen.Print("end\xB0");
  screen.Put(13, 40, Cell{0xDB, 0x9C});  // blinking
  screen.Locate(7, 33);
  return screen;
}

// ASSERT_EQ returns from this helper at the first differing cell, so a mismatch gives one message
// instead of 2000; the calling test still goes on.
void ExpectSameCells(const TextScreen& a, const TextScreen& b) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int col = 1; col <= kTextCols; ++col) {
      ASSERT_EQ(a.at(row, col), b.at(row, col)) << row << ", " << col;
    }
  }
}

TEST(VideoMemory, AChildFindsTheScreenItsParentLeft) {
  const TextScreen parent = Drawn();
  const auto path = SaveVideoMemory(parent);
  ASSERT_TRUE(path);
  // The mode must be exactly read and write for the owner, with nothing for group or others.
  EXPECT_EQ(std::filesystem::status(*path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // TakeOverVideoMemory gets no path as an argument; it finds the file through this variable.
  setenv(kVideoMemoryVariable, path->c_str(), 1);
  TextScreen child;
  TakeOverVideoMemory(child);
  ExpectSameCells(parent, child);
  EXPECT_EQ(child.row(), 7);
  EXPECT_EQ(child.col(), 33);
  EXPECT_EQ(std::getenv(kVideoMemoryVariable), nullptr);  // not handed on again
  unlink(path->c_str());
}

TEST(VideoMemory, AnythingButItsOwnFileLeavesTheScreenAlone) {
  testing::TempDir dir;
  const auto good = SaveVideoMemory(Drawn());
  ASSERT_TRUE(good);
  // The image is held in memory so that the cases below can each change one thing in otherwise
  // good bytes.
  const std::string image = testing::ReadFile(*good);
  unlink(good->c_str());

  std::string bad_magic = image;
  bad_magic[0] = 'X';
  std::string bad_cursor = image;
  // Byte 8 holds the cursor's row, and 26 is one past the last row, 25.
  bad_cursor[8] = 26;  // row 26
  struct Case {
    const char* name;
    std::string bytes;  // empty: not written at all
  } cases[] = {
      {"missing", ""},
      {"short", image.substr(0, image.size() - 1)},
      {"long", image + "x"},
      {"other magic", bad_magic},
      {"cursor off the screen", bad_cursor},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File(c.name);
    if (!c.bytes.empty()) testing::WriteFile(path, c.bytes);
    TextScreen screen;
    // A fresh screen to compare with: a refused file must not leave half of its cells behind.
    const TextScreen blank;
    EXPECT_FALSE(LoadVideoMemory(path, screen)) << c.name;
    ExpectSameCells(blank, screen);
  }
  // A link to a good file is not followed.
  const std::string real = dir.File("real");
  testing::WriteFile(real, image);
  std::filesystem::create_symlink(real, dir.File("link"));
  TextScreen screen;
  EXPECT_FALSE(LoadVideoMemory(dir.File("link"), screen));
  // The same bytes load under their real name, so it was the link that caused the refusal.
  EXPECT_TRUE(LoadVideoMemory(real, screen));
}

}  // namespace
}  // namespace orb::platform
