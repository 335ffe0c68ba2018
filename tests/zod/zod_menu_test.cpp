/*
 * Drives RunZod with scripted keys on a test machine and then reads the screen cells and the files
 * left behind. A run ends in one of three ways: the keys make it return, the script runs dry and
 * ScriptEnded is thrown, or ProgramEnd carries a message out. The screen tests rely on
 * ScriptEnded, which stops the program while its picture still stands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "runtime/program_end.h"
#include "tests/support/temp_dir.h"
#include "tests/zod/zod_fixture.h"
#include "zod/zod.h"
#include "zod/zod_items.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;
using orb::testing::ReadFile;

struct ZodMenuTest : testing::ZodOnDeliveredDft {
  // A default directory_iterator is the end of the range, so the distance is the number of entries
  // in the folder, without its subfolders' contents.
  int FilesInFolder() const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
  }
};

// Esc, Q (either case) and Enter on Quit all leave, and nothing is written.
TEST_F(ZodMenuTest, EscAndQLeaveAtOnce) {
  for (const std::vector<std::string>& way :
       {std::vector<std::string>{keys::kEscape}, {"q"}, {"Q"}, {keys::kLeft, keys::kEnter}}) {
    for (const std::string& key : way) t.keys.Type(key);
    RunZod(z);
    // A key left over would be read by the next round's run and spoil it.
    EXPECT_EQ(t.keys.keys_left(), 0u);
    EXPECT_EQ(t.machine.screen_mode(), 0);
  }
  EXPECT_EQ(ReadFile(z.param_path), ReadFile(ORB_DELIVERED_DFT));
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(ZodMenuTest, TheBarAndWhatZodWorksOn) {
  // No key is typed, so the run stops at its first wait with the opening screen drawn.
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_EQ(t.Row(1), "  Compare  Year  cOnstant  Ground  cLear  Working  Vesper  Settings  Quit" +
                          std::string(7, ' '));
  EXPECT_EQ(t.Cells(2, 1, 72),
            "  The package's formulas beside Spencer's series and the precise sun    ");
  EXPECT_EQ(t.Cells(24, 72, 9), "[ZOD lab]");
  EXPECT_EQ(t.Cells(8, 6, 70),
            "Site of orb.dft : latitude 40.50, longitude 74.50, zone 75.00 (west +)");
  EXPECT_EQ(t.Cells(9, 6, 22), "Date            : 6/21");
  EXPECT_EQ(t.Cells(11, 6, 36), "Precise sun for : 2026 (this year)  ");
}

// Digits only mark their item, as on the calculator's bar: "9" marks Quit, Enter leaves.
TEST_F(ZodMenuTest, ADigitMarksWithoutLeaving) {
  t.keys.Type({"9"});
  // Quit is the ninth item; the throw shows that the program still waited for a key after the
  // digit.
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  t.keys.Type({keys::kEnter});
  // The script ran out while Quit was marked and waiting.
  EXPECT_EQ(t.Cells(2, 3, 23), "Back to ORB's main menu");
}

TEST_F(ZodMenuTest, AMissingParameterFileEndsWithItsMessage) {
  std::filesystem::remove(z.param_path);
  try {
    RunZod(z);
    FAIL() << "no end";
  } catch (const runtime::ProgramEnd& end) {
    EXPECT_EQ(std::string(end.what()), "File not found (" + z.param_path + ")");
  }
}

TEST_F(ZodMenuTest, ASettingsFileItCannotTakeIsSaidAndKept) {
  orb::testing::WriteFile(z.settings_path, "year=3000\r\n");
  // The script ends in the notice's wait.
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  // The message after the path takes 44 cells, and spaces fill the rest of the 76: a path of 20
  // characters leaves 12. The sum is unsigned, so the path may have at most 32 characters.
  EXPECT_EQ(t.Cells(20, 4, 76), z.settings_path + ", line 1: \"3000\" is out of range (0 to 2200)" +
                                    std::string(76 - z.settings_path.size() - 44, ' '));
  EXPECT_EQ(t.Cells(21, 4, 47), "The defaults are used; Settings saves new ones.");
  // x answers the notice, which comes up again in the second run, and Esc then leaves the menu.
  t.keys.Type({"x", keys::kEscape});
  RunZod(z);
  EXPECT_EQ(z.settings, ZodSettings{});
  EXPECT_EQ(ReadFile(z.settings_path), "year=3000\r\n");
}

}  // namespace
}  // namespace orb::zod
