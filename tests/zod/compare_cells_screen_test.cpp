// ZOD's Compare item by cells: Right takes the mark from the package's value to Spencer's, and
// Enter opens the working of the cell the mark is on; Down to a row whose Spencer cell has no
// working goes back to the package's.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/zod/zod_fixture.h"
#include "zod/zod.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

using CompareCellsScreenTest = testing::ZodOnDeliveredDft;

TEST_F(CompareCellsScreenTest, RightAndEnterOpenSpencersWorking) {
  t.keys.Type({"c", keys::kEnter, keys::kRight, keys::kEnter});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_NE(t.Row(1).find("Sun's declination by Spencer's series"), std::string::npos) << t.Row(1);
}

TEST_F(CompareCellsScreenTest, ARowWithoutTheColumnsWorkingOpensThePackages) {
  // Time offset, the third row, has no Spencer working of its own.
  t.keys.Type({"c", keys::kEnter, keys::kRight, keys::kDown, keys::kDown, keys::kEnter});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_NE(t.Row(1).find("Time offset"), std::string::npos) << t.Row(1);
}

}  // namespace
}  // namespace orb::zod
