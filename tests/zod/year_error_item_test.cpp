#include "zod/year_error_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "tests/zod/zod_fixture.h"
#include "zod/zod.h"
#include "zod/zod_items.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

using YearItemTest = testing::ZodOnDeliveredDft;

// The list hangs below the bar's "Year", wherever the bar's other items put it.
TEST_F(YearItemTest, TheListHangsFromTheBar) {
  t.keys.Type({"y", keys::kEnter});
  EXPECT_THROW(RunZod(z), platform::ScriptEnded);
  EXPECT_EQ(t.machine.screen_mode(), 0);
  const int col = static_cast<int>(ui::BarLayout::From(ZodBar()).text.find(" Year ")) + 1;
  EXPECT_EQ(t.Cells(1, col, 6), "\xE2\x94\x82Year\xE2\x94\x82");
  EXPECT_EQ(t.Cells(3, col + 1, 18), "Declination       ");
  EXPECT_EQ(t.Cells(4, col + 1, 18), "Equation of time  ");
  EXPECT_EQ(t.Cells(5, col + 1, 18), "Sunrise and sunset");
  EXPECT_EQ(t.Cells(6, col + 1, 17), "Back to ZOD's bar");
}

// Each line draws its graph for the settings' year and waits for a key on it.
TEST_F(YearItemTest, EachLineDrawsItsGraphAndWaits) {
  orb::testing::WriteFile(z.settings_path, "year=2024\r\n");
  const std::vector<std::pair<const char*, const char*>> lines = {
      {"d", "Declination over 2024"},
      {"e", "Equation of time over 2024"},
      {"s", "Sunrise and sunset over 2024"},
  };
  for (const auto& [key, title] : lines) {
    orb::testing::TestMachine m;
    Zod lab(m.machine);
    lab.param_path = z.param_path;
    lab.settings_path = z.settings_path;
    m.keys.Type({"y", keys::kEnter, key, keys::kEnter});
    EXPECT_THROW(RunZod(lab), platform::ScriptEnded) << key;
    EXPECT_NE(m.machine.screen_mode(), 0) << key;
    const std::string text(title);
    EXPECT_NE(orb::testing::CellText(m.machine.graphics, 1, 1, 80).find(text), std::string::npos)
        << key;
  }
}

// A key after a graph brings the list back; Back returns to the bar, Esc leaves.
TEST_F(YearItemTest, AKeyBackToTheListAndBackToTheBar) {
  t.keys.Type({"y", keys::kEnter, "d", keys::kEnter, "x", "b", keys::kEnter, keys::kEscape});
  RunZod(z);
  EXPECT_EQ(t.keys.keys_left(), 0u);
  EXPECT_EQ(t.machine.screen_mode(), 0);
  EXPECT_EQ(t.machine.snapshot_label, "zod_year_declination");
}

}  // namespace
}  // namespace orb::zod
