#include "zod/ground_screen.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "zod/ground_pages.h"
#include "zod/zod_items.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

struct GroundScreenTest : ::testing::Test {
  GroundScreenTest() : z(t.machine) {
    params::ParamLoad(ORB_DELIVERED_DFT, z.params, z.working);
    z.settings.Kt = 0.6f;
    z.settings.Rho = 0.3f;
  }
  // Runs the item until the script of keys runs out, in a wait.
  void Run(const std::vector<std::string>& typed) {
    for (const std::string& key : typed) t.keys.Type(key);
    EXPECT_THROW(GroundLevel(z), platform::ScriptEnded);
  }
  std::vector<std::string> Rows(int from, int to) const {
    std::vector<std::string> rows;
    for (int r = from; r <= to; ++r) rows.push_back(t.Cells(r, 1, 80));
    return rows;
  }
  static std::string Padded(const std::string& line) {
    int cells = 0;
    for (const char c : line) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return line + std::string(static_cast<size_t>(80 - cells), ' ');
  }
  orb::testing::TestMachine t;
  Zod z;
};

TEST_F(GroundScreenTest, TheItemIsFourthOnTheBarWithItsHelp) {
  const auto items = ZodItems();
  ASSERT_GE(items.size(), 2u);
  const auto ground = std::find_if(items.begin(), items.end(), [](const ZodItem& item) {
    return std::string(item.label) == "Ground";
  });
  ASSERT_NE(ground, items.end());
  EXPECT_EQ(ground->routine, &GroundLevel);
  EXPECT_STREQ(ground->help,
               "The day at ground level: diffuse fraction, and the tilted plane on two skies");
}

// The form opens on the settings' Kt and Rho, and D shows the day's diffuse fraction as its
// table's text has it.
TEST_F(GroundScreenTest, TheSettingsAreTheFormsDefaults) {
  Run({});
  EXPECT_EQ(t.Cells(9, 15, 42), "Clearness index of the day, Kt        .6  ");
  EXPECT_EQ(t.Cells(10, 15, 42), "or a measured total, MJ/m² (0 none)   0   ");
  EXPECT_EQ(t.Cells(11, 15, 42), "Ground reflectance                    .3  ");
  Run({"d", keys::kEnter});
  const auto day = ComputeGroundDay(z.params, {0.6f, {}, 0.3f});
  const std::vector<std::string> lines =
      TablePageLines(DiffuseFractionPage(std::get<GroundDay>(day)));
  EXPECT_EQ(t.Cells(2, 1, 80), Padded(lines[1]));
  // Title, three lines about the day, a blank, the head and its rule: the rows from screen row 8.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.Cells(8 + k, 1, 80), Padded(lines[7 + k])) << k;
}

// A measured total typed in the form takes the place of Kt; one above the day's E.T. total is
// refused with report a's message, and the form comes back with it.
TEST_F(GroundScreenTest, AMeasuredTotalAboveTheETTotalIsRefused) {
  Run({"m", keys::kEnter, "4", "5", keys::kEnter, "t", keys::kEnter});
  EXPECT_EQ(t.Cells(21, 3, 76),
            "a daily total of 45 MJ/m2 at ground level against 41.475 MJ/m2 at the top of");
  EXPECT_EQ(t.Cells(22, 3, 76), "the atmosphere gives a clearness index of 1.084989, outside 0-1" +
                                    std::string(13, ' '));
  EXPECT_EQ(t.Cells(23, 3, 34), "Press a key to go back to the form");
  // After the key the form again over what was under the message, and a total the day allows
  // gives its Kt.
  z.ui.console().Clear();
  Run({"m", keys::kEnter, "4", "5", keys::kEnter, "t", keys::kEnter, " "});
  EXPECT_EQ(t.Cells(21, 1, 80), std::string(80, ' '));
  Run({" ", "m", keys::kEnter, "2", "0", keys::kEnter, "t", keys::kEnter});
  EXPECT_EQ(t.Cells(3, 1, 80), Padded("Kt 0.48 = 20.000 MJ/m² measured / H0, H = Kt H0 = 20.000 "
                                      "MJ/m², rho 0.30"));
}

// Enter on an hour of the tilted plane opens its working; Esc goes back to the table, and from
// it to the form.
TEST_F(GroundScreenTest, AnHourOpensItsWorking) {
  Run({"t", keys::kEnter, keys::kDown, keys::kEnter});
  EXPECT_EQ(t.Cells(1, 1, 80).find("Working: The tilted plane's hour from 5:30 on the HDKR sky"),
            4u);
  Run({"t", keys::kEnter, keys::kDown, keys::kEnter, keys::kEscape, keys::kEscape});
  EXPECT_EQ(t.Cells(7, 24, 23), "Ground level of the day");
}

// Back from a table, the form stands again over the screen it was opened on (ZOD's bar and
// home), not over the table's rows.
TEST_F(GroundScreenTest, BackFromATableTheFormIsOverTheScreenItOpenedOn) {
  z.ui.PrintAt(1, 1, "  Ground  Settings  Quit");
  z.ui.PrintAt(20, 6, "ZOD's home");
  const std::vector<std::string> before = Rows(1, 25);
  Run({});
  const std::vector<std::string> form = Rows(1, 25);
  Run({"t", keys::kEnter, keys::kEscape});
  EXPECT_EQ(Rows(1, 25), form);
  EXPECT_EQ(t.Cells(1, 1, 24), "  Ground  Settings  Quit");
  EXPECT_EQ(t.Cells(20, 6, 10), "ZOD's home");
  EXPECT_EQ(before[19], form[19]);
}

}  // namespace
}  // namespace orb::zod
