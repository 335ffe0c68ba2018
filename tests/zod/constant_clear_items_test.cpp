// The cOnstant and cLear items open their pages from ZOD's bar, on the site of orb.dft and the
// settings of zod.dft, and Esc brings the bar back.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/zod/zod_fixture.h"
#include "zod/zod.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

using ConstantClearItemsTest = testing::ZodOnDeliveredDft;

TEST_F(ConstantClearItemsTest, TheConstantPageOpensOnItsHotLetter) {
  t.keys.Type({"o", keys::kEnter});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_EQ(t.Cells(2, 1, 80),
            "Site 40.50° N, 6/21 (day 172): E.T. totals in MJ/m², planes facing the equator  ");
  EXPECT_EQ(t.Cells(6, 1, 80),
            "E.T. total             1353     1367     1361 1353-1361      % 1367-1361      % ");
  // Report a's horizontal page has the same day: "plane is   41.475  MJ/m²-day".
  EXPECT_EQ(t.Cells(8, 1, 80),
            "day, horizontal      41.475   41.904   41.720    -0.245 -0.588     0.184  0.441 ");
}

// zod.dft's climate, altitude and Kt make the page; Esc goes back to the bar, where the item
// stays marked.
TEST_F(ConstantClearItemsTest, TheClearDayPageTakesZodsSettings) {
  orb::testing::WriteFile(z.settings_path, "climate=tropical\r\naltitude=1500\r\nkt=0.8\r\n");
  t.keys.Type({"l", keys::kEnter});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_EQ(t.Cells(1, 13, 55), "A clear day: Hottel's clear sky, the hours for Tropical");
  EXPECT_EQ(t.Cells(2, 1, 80),
            "Site 40.50° N, 6/21, plane 45.0° facing the equator, Rho 0.20, altitude 1500 m  ");
  EXPECT_EQ(t.Cells(11, 1, 80),
            "your Kt            41.475               33.180  0.80                            ");
  EXPECT_EQ(t.Cells(22, 1, 72),
            "Your Kt 0.80 (Settings; report a's Kt) is above the clear day's KT 0.735");
  EXPECT_EQ(t.Cells(23, 1, 66),
            "(Tropical): more than a clear sky lets through, not a clear day's.");
}

// The help lines are UTF-8 like every text of ZOD; the bar shows them in the screen's code page.
TEST_F(ConstantClearItemsTest, TheConstantsHelpLineHasItsUnit) {
  t.keys.Type({"o"});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_EQ(t.Cells(2, 1, 70),
            "  The E.T. totals with the solar constants 1353, 1367 and 1361 W/m²   ");
}

TEST_F(ConstantClearItemsTest, EscFromAPageGoesBackToItsItem) {
  t.keys.Type({"l", keys::kEnter, keys::kEscape});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_EQ(t.Cells(2, 1, 69),
            "  A clear day by Hottel's sky, hour by hour, and its Kt beside yours ");
}

}  // namespace
}  // namespace orb::zod
