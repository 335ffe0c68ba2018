// zod --constant and --clear-day: their options, the same as --compare's but the year, and the
// tables they write from the parameter file, its overrides and zod.dft.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/param_file.h"
#include "tests/calc/batch/orbexe_process.h"
#include "tests/support/temp_dir.h"
#include "zod/constant_clear_batch.h"
#include "zod/zod_command_line.h"

namespace orb::zod {
namespace {

using orb::testing::ReadFile;
using orb::testing::WriteFile;

// The parser returns either a ZodCommand or a problem text. get_if gives null for a command, so an
// accepted command line comes back as "" and fails a comparison with an expected message.
std::string ProblemOf(const std::vector<std::string>& args) {
  const auto parsed = ParseZodCommand(args);
  const auto* problem = std::get_if<std::string>(&parsed);
  return problem ? *problem : "";
}

TEST(ConstantClearCommandLine, TheActionsAndTheirOptions) {
  // std::get throws when the parser returned a problem, so a refused command line fails the test
  // here. The options land in the command's compare member even though the action is not
  // --compare.
  const auto constant = std::get<ZodCommand>(ParseZodCommand({"--constant", "--csv"}));
  EXPECT_EQ(constant.action, ZodCommand::Action::kConstant);
  EXPECT_TRUE(constant.compare.csv);
  // An option may stand before its action, and its value may follow "=" or be the next argument.
  const auto clear =
      std::get<ZodCommand>(ParseZodCommand({"--lat=-33.9", "--clear-day", "--param-file", "f"}));
  EXPECT_EQ(clear.action, ZodCommand::Action::kClearDay);
  EXPECT_EQ(clear.compare.param_file, "f");
  EXPECT_EQ(ProblemOf({"--constant", "--year", "2000"}), "--year: not with --constant");
  EXPECT_EQ(ProblemOf({"--constant", "--clear-day"}), "--constant and --clear-day: one at a time");
  EXPECT_EQ(ProblemOf({"--clear-day", "--compare"}), "--clear-day and --compare: one at a time");
  EXPECT_EQ(ProblemOf({"--constant", "--kt", "0.5"}), "--kt: needs --ground-level");
  EXPECT_EQ(ProblemOf({"--constant", "--png", "a.png"}), "--png: needs --graph");
  EXPECT_EQ(ProblemOf({"--constant", "--constant"}), "--constant: given twice");
  EXPECT_EQ(ProblemOf({"--clear-day=yes"}), "--clear-day: takes no value");
  // With no action given, the message lists the actions that accept the option.
  EXPECT_EQ(ProblemOf({"--tilt", "10"}),
            "--tilt: needs --compare, --error-year, --graph, --constant or --clear-day");
}

// Each test gets its own directory holding a copy of the delivered parameter file. No zod.dft is
// there until a test writes one to the settings path.
struct ConstantClearBatchTest : ::testing::Test {
  ConstantClearBatchTest() { WriteFile(dft, ReadFile(ORB_DELIVERED_DFT)); }
  // The request is taken by value, so setting its param_file leaves the caller's copy as it was
  // and the caller can reuse it.
  CompareOutput Run(LabTable table, CompareRequest request) {
    request.param_file = dft;
    return LabTableOutputFor(table, request, settings);
  }
  // dir must stay declared before dft and settings, because members are initialized in declaration
  // order and both paths come from it.
  orb::testing::TempDir dir;
  std::string dft = dir.File("orb.dft");
  std::string settings = dir.File("zod.dft");
};

// The overrides stand over the file's values; the clear day takes zod.dft's settings.
TEST_F(ConstantClearBatchTest, TheTablesOfTheFileWithItsOverrides) {
  CompareRequest request;
  request.csv = true;
  const std::string delivered = Run(LabTable::kConstant, request).text;
  // The leading line break ties the match to the start of a row.
  EXPECT_NE(delivered.find("\r\nday tilted 45.0°,MJ/m2,31.181,"), std::string::npos) << delivered;
  // An empty return means the override was accepted into request.overrides. The request still asks
  // for CSV, so the next run differs only in its tilt, 30 for the file's 45.
  ASSERT_EQ(program::ReadOverrideOption("--tilt", "30", request.overrides), "");
  EXPECT_NE(Run(LabTable::kConstant, request).text.find("\r\nday tilted 30.0°,"),
            std::string::npos);
  WriteFile(settings, "climate=tropical\r\n");
  const CompareOutput clear = Run(LabTable::kClearDay, {});
  EXPECT_EQ(clear.problem, "");
  EXPECT_TRUE(clear.text.starts_with("A clear day: Hottel's clear sky, the hours for Tropical\n"))
      << clear.text;
}

TEST_F(ConstantClearBatchTest, WhatItCannotTakeIsNamed) {
  WriteFile(settings, "climate=arctic\r\n");
  const CompareOutput clear = Run(LabTable::kClearDay, {});
  EXPECT_EQ(clear.text, "");
  EXPECT_NE(clear.problem.find("line 1"), std::string::npos) << clear.problem;
  // The solar constant needs no settings.
  EXPECT_EQ(Run(LabTable::kConstant, {}).problem, "");
  // The date is changed in the file itself, not by an override, so the next run reads 2/30 from
  // disk.
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(dft, p, w);
  p.Month() = 2;
  p.Day() = 30;
  params::ParamSave(dft, p);
  EXPECT_EQ(Run(LabTable::kConstant, {}).problem, "Error entry, no such day in this month: 02/30");
  // Removal comes last, since the runs above need the file.
  std::filesystem::remove(dft);
  EXPECT_EQ(Run(LabTable::kConstant, {}).problem, "File not found (" + dft + ")");
}

TEST(ConstantClearProgram, WritesTheTablesOrSaysWhatIsWrong) {
  orb::testing::TempDir dir;
  WriteFile(dir.File("orb.dft"), ReadFile(ORB_DELIVERED_DFT));
  // No --param-file is given, so the program has to find orb.dft in the directory it runs in.
  const auto run = orb::testing::RunProgram(ORB_ZOD, {"--constant"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("The solar constant: 1353, 1367 and 1361 W/m²\n")) << run.out;
  const auto clear = orb::testing::RunProgram(ORB_ZOD, {"--clear-day", "--csv"}, dir.path());
  EXPECT_EQ(clear.status, 0) << clear.err;
  EXPECT_TRUE(clear.out.starts_with("row,climate,tau_b,")) << clear.out;
  // A refused command line exits with 2 and writes the problem and the usage to the error stream,
  // leaving standard output empty.
  const auto bad = orb::testing::RunProgram(ORB_ZOD, {"--clear-day", "--year", "2000"}, dir.path());
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, std::string("zod: --year: not with --clear-day\n") + kZodUsage + "\n");
  EXPECT_EQ(bad.out, "");
}

}  // namespace
}  // namespace orb::zod
