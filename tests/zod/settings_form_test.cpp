#include "zod/settings_form.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

// The form's values as FormMenu gives them back: one per line, "^" for the note.
std::vector<std::string> Values(const char* year, const char* sun, const char* climate) {
  return {year, sun, "270", climate, "^", ".6", ".3", ">>>"};
}

TEST(SettingsFromForm, TakesTheValues) {
  const FormSettings taken = SettingsFromForm(Values("1990", "1", "3"), ZodSettings{});
  EXPECT_EQ(taken.problem, "");
  EXPECT_EQ(taken.settings.year, 1990);
  EXPECT_EQ(taken.settings.sun, SunChoice::kPrecise);
  EXPECT_FLOAT_EQ(taken.settings.altitude, 270);
  EXPECT_EQ(taken.settings.climate, Climate::kSubarcticSummer);
  EXPECT_FLOAT_EQ(taken.settings.Kt, 0.6f);
  EXPECT_FLOAT_EQ(taken.settings.Rho, 0.3f);
}

// What the form's own limits let through but the settings cannot be.
TEST(SettingsFromForm, RefusesAndKeepsTheSettingsBefore) {
  ZodSettings before;
  before.year = 2001;
  const struct {
    std::vector<std::string> values;
    const char* problem;
  } cases[] = {
      {Values("1700", "0", "1"), "The precise sun is offered for 1800 to 2200 (0 for this year)"},
      {Values("2000.5", "0", "1"), "The precise sun is offered for 1800 to 2200 (0 for this year)"},
      {Values("2000", ".5", "1"), "The sun is 0 (ORB's) or 1 (precise)"},
      {Values("2000", "0", "2.5"), "The climate is one of 1, 2, 3 and 4"},
  };
  for (const auto& c : cases) {
    const FormSettings taken = SettingsFromForm(c.values, before);
    EXPECT_EQ(taken.problem, c.problem);
    EXPECT_EQ(taken.settings, before);
  }
}

struct SettingsFormTest : ::testing::Test {
  SettingsFormTest() : z(t.machine) { z.settings_path = dir.File("zod.dft"); }
  orb::testing::TempDir dir;
  orb::testing::TestMachine t;
  Zod z;
};

TEST_F(SettingsFormTest, AChangedValueIsSaved) {
  // The exit line is marked first; Y goes to the year, Enter opens it for a new value.
  t.keys.Type({"y", keys::kEnter, "1", "9", "9", "0", keys::kEnter, "b", keys::kEnter});
  SettingsForm(z);
  EXPECT_EQ(z.settings.year, 1990);
  EXPECT_EQ(orb::testing::ReadFile(z.settings_path).substr(0, 11), "year=1990\r\n");
}

TEST_F(SettingsFormTest, LeavingUnchangedWritesNothing) {
  t.keys.Type({keys::kEnter});
  SettingsForm(z);
  EXPECT_FALSE(std::filesystem::exists(z.settings_path));
}

}  // namespace
}  // namespace orb::zod
