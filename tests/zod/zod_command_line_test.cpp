/*
 * Feeds argument lists to ParseZodCommand and checks which of its two results comes back: a filled
 * ZodCommand or the text of a problem. Accepted lists go through Parsed, which unwraps the command
 * so that a test can compare its fields directly. Refused lists sit in a table of BadCase rows
 * whose messages must match in full. The last test searches the help text instead.
 */
#include "zod/zod_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace orb::zod {
namespace {

// The arguments come without a program name, so an empty list stands for a start with no options.
ZodCommand Parsed(const std::vector<std::string>& args) {
  const auto parsed = ParseZodCommand(args);
  // The text after << is evaluated when the check fails, so std::get does not throw on a good
  // parse.
  EXPECT_TRUE(std::holds_alternative<ZodCommand>(parsed)) << std::get<std::string>(parsed);
  // EXPECT_TRUE lets the test go on after a failure, so the caller gets a default command to
  // compare.
  return std::holds_alternative<ZodCommand>(parsed) ? std::get<ZodCommand>(parsed) : ZodCommand{};
}

TEST(ZodCommandLine, TheErrorYearAndAGraph) {
  const ZodCommand csv = Parsed({"--error-year", "--csv", "--year", "2024", "--param-file=p.dft"});
  EXPECT_EQ(csv.action, ZodCommand::Action::kErrorYear);
  EXPECT_EQ(csv.compare.year, 2024);
  EXPECT_EQ(csv.compare.param_file, "p.dft");
  // The two options may come in either order, and a year that was not given stays empty.
  EXPECT_EQ(Parsed({"--csv", "--error-year"}).compare.year, std::nullopt);
  // -33.9 starts with a dash yet is taken as the value of --lat, not as an option.
  EXPECT_EQ(Parsed({"--error-year", "--csv", "--lat", "-33.9"}).compare.overrides.Lat, -33.9f);

  const ZodCommand graph =
      Parsed({"--graph", "sunrise-sunset", "--png", "a.png", "--svg=b.svg", "--scale", "2"});
  EXPECT_EQ(graph.action, ZodCommand::Action::kGraph);
  EXPECT_EQ(graph.graph, (GraphRequest{"sunrise-sunset", "a.png", "b.svg", 2}));
  EXPECT_EQ(Parsed({"--graph=declination", "--svg", "d.svg", "--year", "2000"}).compare.year, 2000);
  EXPECT_EQ(Parsed({}).action, ZodCommand::Action::kInteractive);
  EXPECT_EQ(Parsed({"--year", "2024", "--help"}).action, ZodCommand::Action::kHelp);
}

struct BadCase {
  std::vector<std::string> args;
  const char* problem;
};

TEST(ZodCommandLine, AWorkingByItsName) {
  const ZodCommand c = Parsed({"--working", "sunrise", "--lat=-33.9", "--param-file", "p.dft"});
  EXPECT_EQ(c.action, ZodCommand::Action::kWorking);
  EXPECT_EQ(c.working, "sunrise");
  EXPECT_EQ(c.compare.overrides.Lat, -33.9f);
  EXPECT_EQ(c.compare.param_file, "p.dft");
}

TEST(ZodCommandLine, BadOptionsSayWhatIsWrong) {
  // A row expects one message even where two would fit: --error-year given twice without --csv is
  // reported as given twice. A value left out and an empty one differ: --working "needs a value",
  // while --working= "needs the name of a working". After a bare --, even --csv counts as a plain
  // argument.
  const BadCase cases[] = {
      {{"--error-year"}, "--error-year: needs --csv"},
      {{"--csv"}, "--csv: needs --compare, --error-year, --constant or --clear-day"},
      {{"--png", "a.png"}, "--png: needs --graph"},
      {{"--compare", "--scale", "2"}, "--scale: needs --graph"},
      {{"--compare", "--graph", "declination", "--png", "a"},
       "--compare and --graph: one at a time"},
      {{"--error-year", "--csv", "--png", "a.png"}, "--png: needs --graph"},
      {{"--error-year", "--csv", "--graph", "declination", "--png", "a"},
       "--error-year and --graph: one at a time"},
      {{"--graph", "declination", "--csv", "--png", "a"},
       "--csv: needs --compare, --error-year, --constant or --clear-day"},
      {{"--graph", "declination"}, "--graph: needs --png or --svg"},
      {{"--graph", "sunrise", "--png", "a"},
       "--graph: \"sunrise\" is not a graph (declination, equation-of-time, sunrise-sunset)"},
      {{"--graph", "declination", "--png", "a", "--svg", "a"}, "--png and --svg: the same file"},
      {{"--graph", "declination", "--png"}, "--png: needs a value"},
      {{"--graph", "declination", "--png", ""}, "--png: needs a file name"},
      {{"--error-year", "--csv", "--year", "1799"},
       "--year: \"1799\" is out of range (1800 to 2200)"},
      {{"--error-year", "--csv", "--lat", "91"}, "--lat: \"91\" is out of range (-90 to 90)"},
      {{"--graph", "declination", "--png", "a", "--scale", "9"},
       "--scale: \"9\" is not a whole number from 1 to 8"},
      {{"--error-year", "--csv", "--csv"}, "--csv: given twice"},
      {{"--error-year=1", "--csv"}, "--error-year: takes no value"},
      {{"--error-year", "--error-year"}, "--error-year: given twice"},
      {{"--working", "sunrise", "--csv"}, "--csv: not with --working"},
      {{"--working"}, "--working: needs a value"},
      {{"--working="}, "--working: needs the name of a working"},
      {{"--working", "sunrise", "--compare"}, "--working and --compare: one at a time"},
      {{"--sites", "s.txt"}, "unknown option \"--sites\""},
      {{"declination"}, "unexpected argument \"declination\""},
      {{"--", "--csv"}, "unexpected argument \"--csv\""},
  };
  for (const BadCase& c : cases) {
    const auto parsed = ParseZodCommand(c.args);
    // ASSERT leaves the test here, because std::get on the next line would throw if a command had
    // come back.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.problem;
    EXPECT_EQ(std::get<std::string>(parsed), c.problem);
  }
}

TEST(ZodCommandLine, TheHelpNamesTheGraphs) {
  const std::string help = ZodHelpText();
  for (const char* name : {"declination", "equation-of-time", "sunrise-sunset", "--error-year"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace orb::zod
