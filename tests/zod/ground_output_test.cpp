// zod --ground-level: its options read as orbexe's report a reads them, the tables as CSV with
// the page's digits, and the program's own run without a screen.
#include "zod/ground_output.h"

#include <gtest/gtest.h>

#include "params/param_file.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"
#include "zod/ground_pages.h"
#include "zod/zod_command_line.h"

namespace orb::zod {
namespace {

using orb::testing::Lines;

// Each refusal is compared as a whole message, so a change of wording in the parser has to be made
// here too.
TEST(GroundOutput, TheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::string problem;  // empty: taken
  } cases[] = {
      {{"--ground-level"}, ""},
      {{"--ground-level", "--csv", "--kt", "0.3", "--rho=0.7"}, ""},
      {{"--ground-level", "--ground", "18"}, ""},
      {{"--ground-level", "--kt", "1.5"}, "--kt: \"1.5\" is out of range (0 to 1)"},
      {{"--ground-level", "--rho", "x"}, "--rho: \"x\" is not a number"},
      {{"--ground-level", "--ground", "-1"}, "--ground: \"-1\" is below the minimum 0"},
      {{"--ground-level", "--kt", "0.5", "--ground", "18"},
       "--ground: not with --kt (the clearness index is computed from it)"},
      {{"--ground-level", "--kt"}, "--kt: needs a value"},
      {{"--ground-level", "--kt", "0.5", "--kt", "0.6"}, "--kt: given twice"},
      {{"--kt", "0.5"}, "--kt: needs --ground-level"},
      {{"--ground-level=1"}, "--ground-level: takes no value"},
      {{"--ground-level", "--lat", "-33.9", "--date", "12/21", "--param-file", "f.dft"}, ""},
      {{"--ground-level", "--year", "2020"}, "--year: not with --ground-level"},
      {{"--compare", "--ground-level"}, "--compare and --ground-level: one at a time"},
      {{"--compare", "--kt", "0.5"}, "--kt: needs --ground-level"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseZodCommand(c.args);
    if (c.problem.empty()) {
      // The ASSERT stops the test before std::get, which would throw on the other alternative of
      // the variant.
      ASSERT_TRUE(std::holds_alternative<ZodCommand>(parsed)) << c.args.back();
      EXPECT_EQ(std::get<ZodCommand>(parsed).action, ZodCommand::Action::kGroundLevel);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args.back();
      EXPECT_EQ(std::get<std::string>(parsed), c.problem);
    }
  }
  // Mixes "--kt 0.3" with "--rho=0.7", since both spellings of a value must be taken, and adds a
  // site option, which lands in overrides.
  const auto taken = std::get<ZodCommand>(ParseZodCommand(
      {"--ground-level", "--csv", "--kt", "0.3", "--rho=0.7", "--tilt", "60", "--param-file=f"}));
  GroundOptions expected;
  expected.Kt = 0.3f;
  expected.Rho = 0.7f;
  expected.csv = true;
  expected.param_file = "f";
  expected.overrides.Tilt = 60.0f;
  // Compares the whole struct, so an option that was not given must still have its default.
  EXPECT_EQ(taken.ground, expected);
}

// Gives each test its own directory with a copy of the delivered orb.dft. No zod.dft is written
// there, so a test that needs settings writes settings_path itself.
struct GroundBatchTest : ::testing::Test {
  GroundBatchTest() {
    orb::testing::WriteFile(param_path, orb::testing::ReadFile(ORB_DELIVERED_DFT));
  }
  GroundBatch Batch(GroundOptions o) const {
    // Only the standard file name is redirected to the copy; a path the test sets itself, such as
    // a file that does not exist, goes through unchanged.
    if (o.param_file == params::kParamFileName) o.param_file = param_path;
    return GroundLevelBatch(o, settings_path);
  }
  static GroundOptions Csv() {
    GroundOptions o;
    o.csv = true;
    return o;
  }
  static GroundOptions Measured(float MJ) {
    GroundOptions o;
    o.measuredMJ = MJ;
    return o;
  }
  // Declared before the two paths because members are initialised in this order and both paths are
  // built from dir.
  orb::testing::TempDir dir;
  std::string param_path = dir.File("orb.dft");
  std::string settings_path = dir.File("zod.dft");
};

// The CSV has a record per row of each page, with its digits, and zod.dft's Kt and Rho where
// the command line gives none.
TEST_F(GroundBatchTest, TheTablesAsCsvWithTheSettingsAsDefaults) {
  orb::testing::WriteFile(settings_path, "kt=0.6\r\nrho=0.3\r\n");
  const GroundBatch batch = Batch(Csv());
  ASSERT_EQ(batch.problem, "");
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(param_path, p, w);
  // The expected day is computed directly with 0.6 and 0.3, the values just written to zod.dft, so
  // a batch that ignored the settings would give other digits.
  const GroundDay g = std::get<GroundDay>(ComputeGroundDay(p, {0.6f, {}, 0.3f}));
  const TablePage diffuse = DiffuseFractionPage(g), tilted = TiltedHoursPage(g);
  const std::vector<std::string> lines = Lines(batch.text);
  // A header and four correlations, a blank line, then the second header and the tilted page's
  // rows. That puts the blank at lines[5] and the first hour at lines[7].
  ASSERT_EQ(lines.size(), 1 + 4 + 1 + 1 + tilted.rows.size());
  // Lines leaves the CR of each CR LF in place, hence the "\r" at the end of every full line
  // expected here.
  EXPECT_EQ(lines[0], "correlation,diffuse_fraction,diffuse_MJ_m2,minus_package\r");
  // The package is not compared with itself: its minus_package field is empty and the record ends
  // in a comma.
  EXPECT_EQ(lines[1],
            "package," + diffuse.rows[0].cells[1] + "," + diffuse.rows[0].cells[2] + ",\r");
  EXPECT_EQ(lines[4].substr(0, 11), "liu_jordan,");
  EXPECT_EQ(lines[5], "\r");
  EXPECT_EQ(lines[7].substr(0, 12), "04:30,05:30,");
  const std::vector<std::string>& day = tilted.rows.back().cells;
  // An hour's record starts with two times, from and to. The day's has "day" and an empty second
  // field, which keeps the eight values in the same columns.
  EXPECT_EQ(lines.back(), "day,," + day[1] + "," + day[2] + "," + day[3] + "," + day[4] + "," +
                              day[5] + "," + day[6] + "," + day[7] + "," + day[8] + "\r");
}

TEST_F(GroundBatchTest, WhatCannotBeTakenIsOneLine) {
  // 45 / 41.475 is about 1.085, above the 1 that a clearness index may reach.
  EXPECT_EQ(Batch(Measured(45.0f)).problem,
            "a daily total of 45 MJ/m2 at ground level against 41.475 MJ/m2 at the top of the "
            "atmosphere gives a clearness index of 1.084989, outside 0-1");
  GroundOptions none;
  none.param_file = dir.File("none.dft");
  EXPECT_EQ(Batch(none).problem, "File not found (" + dir.File("none.dft") + ")");
  // The overrides go over the file's parameters: a date the calendar rejects is refused.
  GroundOptions leap;
  leap.overrides.Month = 2;
  leap.overrides.Day = 30;
  EXPECT_EQ(Batch(leap).problem, "Error entry, no such day in this month: 02/30");
  // Written last because every Batch call here is given the same settings_path, and the cases
  // above are meant to fail for their own reasons. The Kt of 2 is outside 0 to 1, and the message
  // starts with the path of the file at fault.
  orb::testing::WriteFile(settings_path, "kt=2\r\n");
  EXPECT_EQ(Batch({}).problem.substr(0, settings_path.size()), settings_path);
}

// The program itself: the text on its standard output; a refused total and a bad option end
// with exit status 2 and one line, the latter with the usage.
TEST_F(GroundBatchTest, TheProgramWithoutAScreen) {
  // Runs the program from the temporary directory, where it finds orb.dft by its standard name.
  // The && keeps it from running anywhere else if cd fails, and both paths are quoted for the
  // shell.
  const std::string in =
      "cd " + orb::testing::Quote(dir.path().string()) + " && " + orb::testing::Quote(ORB_ZOD);
  // Starts at -1 so that a status that was never set cannot pass for success.
  int status = -1;
  const std::vector<std::string> text =
      Lines(orb::testing::RunShell(in + " --ground-level --kt 0.5", &status));
  EXPECT_EQ(status, 0);
  ASSERT_GT(text.size(), 20u);
  EXPECT_EQ(text[0], "Ground level: the day's diffuse fraction");
  // 2>&1 brings standard error into the captured text, and the exact comparison shows that nothing
  // else was printed on either stream. The run above leaves it out, so its text is standard output
  // alone.
  EXPECT_EQ(orb::testing::RunShell(in + " --ground-level --ground 45 2>&1", &status),
            "zod: a daily total of 45 MJ/m2 at ground level against 41.475 MJ/m2 at the top of "
            "the atmosphere gives a clearness index of 1.084989, outside 0-1\n");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(orb::testing::RunShell(in + " --ground-level --kt 2 2>&1", &status),
            std::string("zod: --kt: \"2\" is out of range (0 to 1)\n") + kZodUsage + "\n");
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace orb::zod
