// ZOD's Compare item: the table page for the site and date of orb.dft, a row's working on
// Enter, and back to the bar.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "tests/zod/zod_fixture.h"
#include "zod/zod.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

using CompareScreenTest = testing::ZodOnDeliveredDft;

// C and Enter open the table for orb.dft's site and date and the year of the machine's clock
// (2026); every row is on the screen at once.
TEST_F(CompareScreenTest, CShowsTheTableOfOrbDftsSiteAndDate) {
  t.keys.Type({"c", keys::kEnter});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_NE(t.Row(1).find("Compare: the package's formulas"), std::string::npos) << t.Row(1);
  EXPECT_EQ(t.Cells(2, 1, 76),
            "Latitude 40.50, longitude 74.50, standard meridian 75.00 (west +), date 6/21");
  EXPECT_EQ(t.Cells(3, 1, 66),
            "Tilt 45.00, azimuth 0.00, w/o daylight saving, precise sun of 2026");
  EXPECT_EQ(t.Cells(7, 1, 80),
            "Declination         degree         23.450   23.4520   23.4377   +0.0121  +0.0144");
  EXPECT_EQ(t.Cells(19, 1, 26), "E.T. day tilted      MJ/m²");
  EXPECT_EQ(t.Cells(21, 1, 16), "Package: as repo");
  EXPECT_EQ(t.Cells(25, 1, 57), " ↑↓ mark a row   ←→ column   Enter its working   Esc back");
}

// Enter opens the marked row's working (the first, the declination); a key goes back to the
// table, Esc to the bar.
TEST_F(CompareScreenTest, EnterOpensTheMarkedRowsWorking) {
  t.keys.Type({"c", keys::kEnter, keys::kEnter});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_NE(t.Row(1).find("Sun's declination"), std::string::npos) << t.Row(1);
  t.keys.Type({"c", keys::kEnter, keys::kEnter, "x", keys::kEscape});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_EQ(t.Row(1).substr(0, 11), "  Compare  ");
}

}  // namespace
}  // namespace orb::zod
