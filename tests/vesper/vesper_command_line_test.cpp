/*
 * Checks the reading of the command line: argument lists go into ParseVesperCommand with a fixed
 * year, and the variant that comes back must hold either the expected command or the exact text of
 * the problem. The good lines are compared as whole commands, built with a small chaining helper
 * that starts from a run without options. The later tests take a parsed command's scene on through
 * ApplySceneOptions to see what it overwrites and what it leaves, and search the help text for the
 * words a user depends on.
 */
#include "vesper/vesper_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace orb::vesper {
namespace {

using Action = VesperCommand::Action;

// Handed to the parser as the current year, so the results don't hang on the day the tests run. It
// must not be a leap year: a bad line below expects 02/29 with the precise sun and no --year to be
// refused, and that message spells out 2026.
constexpr int kThisYear = 2026;

// The command a line should give, built up from the run without options.
class Expected {
 public:
  // The year is filled in even for a line without --year, because the parser is expected to put
  // the year it was given into the scene. Help and version commands carry it too.
  explicit Expected(Action action = Action::kInteractive) {
    command_.action = action;
    command_.scene.year = kThisYear;
  }
  Expected& View(VesperView v) {
    return Set([&] { command_.scene.view = v; });
  }
  Expected& Date(int month, int day) {
    return Set([&] {
      command_.scene.month = month;
      command_.scene.day = day;
    });
  }
  // Minutes since midnight, so 7:05 is 7 * 60 + 5 = 425.
  Expected& Time(int hour, int minute) {
    return Set([&] { command_.scene.clock_minutes = hour * 60.0 + minute; });
  }
  Expected& Year(int y) {
    return Set([&] { command_.scene.year = y; });
  }
  Expected& Sun(SunSource s) {
    return Set([&] { command_.scene.source = s; });
  }
  // Keeps the path and leaves the action alone: naming a parameter file is still an interactive
  // run.
  Expected& ParamFile(const char* path) {
    return Set([&] { command_.param_path = path; });
  }
  // Looping goes with the interactive action, which stays as it is; together with an export the
  // parser must refuse it, as a bad line below checks.
  Expected& Loop() {
    return Set([&] { command_.loop = true; });
  }
  Expected& Png(const char* path) { return Export(command_.png_path, path); }
  Expected& Svg(const char* path) { return Export(command_.svg_path, path); }
  Expected& Gif(const char* path) { return Export(command_.gif_path, path); }
  const VesperCommand& command() const { return command_; }

 private:
  // Runs the change at once, so the setters' lambdas may capture their arguments by reference.
  // Returning the object itself is what lets the calls be chained.
  template <typename Change>
  Expected& Set(Change change) {
    change();
    return *this;
  }
  // Field is a reference to one of this command's own paths. Any of them turns the run into an
  // export, so several can be chained and the action stays kExport.
  Expected& Export(std::string& field, const char* path) {
    field = path;
    command_.action = Action::kExport;
    return *this;
  }
  VesperCommand command_;
};

// Holds its own copy of the expected command. The chained setters return a reference to a
// temporary, which lives just long enough to be copied in here.
struct GoodLine {
  std::vector<std::string> args;
  Expected expected;
};

TEST(VesperCommandLine, GoodLines) {
  // Options with a value appear both as two arguments and joined by an equals sign. 29 February
  // passes without a year here because the package's sun is in use; with the precise sun it needs
  // a leap year such as 2028.
  const std::vector<GoodLine> lines = {
      {{}, Expected()},
      {{"--"}, Expected()},
      {{"--help"}, Expected(Action::kHelp)},
      {{"-h", "--bogus"}, Expected(Action::kHelp)},  // the first answer ends the reading
      {{"--version"}, Expected(Action::kVersion)},
      {{"--view", "gnomon"}, Expected().View(VesperView::kGnomon)},
      {{"--view=year"}, Expected().View(VesperView::kYear)},
      {{"--view", "sky"}, Expected().View(VesperView::kSky)},
      {{"--date", "12/21"}, Expected().Date(12, 21)},
      // Numbers as orbexe reads them, and 29 February in the package's calendar.
      {{"--date", "06.0/ 5"}, Expected().Date(6, 5)},
      {{"--date=2/29"}, Expected().Date(2, 29)},
      {{"--time", "07:05"}, Expected().Time(7, 5)},
      {{"--time=0:0"}, Expected().Time(0, 0)},
      {{"--time", "23:59"}, Expected().Time(23, 59)},
      {{"--year", "1800"}, Expected().Year(1800)},
      {{"--year", "2200"}, Expected().Year(2200)},
      {{"--sun", "precise"}, Expected().Sun(SunSource::kPrecise)},
      {{"--sun=package"}, Expected().Sun(SunSource::kPackage)},
      // ZOD's item: its year and the precise sun; 29 February of a leap year.
      {{"--sun", "precise", "--year", "2028", "--date", "02/29"},
       Expected().Sun(SunSource::kPrecise).Year(2028).Date(2, 29)},
      {{"--param-file", "lab.dft", "--loop"}, Expected().ParamFile("lab.dft").Loop()},
      {{"--png", "sky.png"}, Expected().Png("sky.png")},
      {{"--view", "gnomon", "--date", "3/20", "--time", "9:30", "--svg=-"},
       Expected().View(VesperView::kGnomon).Date(3, 20).Time(9, 30).Svg("-")},
      {{"--png", "a.png", "--svg", "a.svg", "--gif", "a.gif"},
       Expected().Png("a.png").Svg("a.svg").Gif("a.gif")},
      // The day's animation from its date, the year's at its clock time.
      {{"--gif", "day.gif", "--date", "6/21"}, Expected().Gif("day.gif").Date(6, 21)},
      {{"--view", "year", "--time", "12:00", "--gif", "year.gif"},
       Expected().View(VesperView::kYear).Time(12, 0).Gif("year.gif")},
  };
  for (const GoodLine& line : lines) {
    // The line as typed, for the failure messages only; an empty argument shows up as nothing but
    // an extra space.
    std::string text;
    for (const std::string& a : line.args) text += a + " ";
    const auto parsed = ParseVesperCommand(line.args, kThisYear);
    const auto* command = std::get_if<VesperCommand>(&parsed);
    // Stops the test at the first line refused, since the pointer is dereferenced next. The
    // std::get for the message is evaluated only on failure, when the variant does hold the
    // problem's text; otherwise it would throw.
    ASSERT_NE(command, nullptr) << text << ": " << std::get<std::string>(parsed);
    // Compares the whole command, so an option that also changed a field it has no business with
    // fails here too.
    EXPECT_TRUE(*command == line.expected.command()) << text;
  }
}

struct BadLine {
  std::vector<std::string> args;
  std::string problem;
};

TEST(VesperCommandLine, BadLinesSayWhatIsWrong) {
  // The problems are matched word for word, so rewording a message in the parser means changing it
  // here. The year 2100 is refused for 02/29 because a century year is a leap year only when
  // divisible by 400.
  const std::vector<BadLine> lines = {
      {{"sky"}, "unexpected argument \"sky\""},
      {{"--", "--view"}, "unexpected argument \"--view\""},
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-v"}, "unknown option \"-v\""},
      {{"--help=x"}, "--help: takes no value"},
      {{"--loop=on"}, "--loop: takes no value"},
      {{"--view"}, "--view: needs a value"},
      {{"--view", "sky", "--view", "year"}, "--view: given twice"},
      {{"--view", "moon"}, "--view: \"moon\" is not a view (sky, gnomon or year)"},
      {{"--sun", "spencer"}, "--sun: \"spencer\" is not a sun (package or precise)"},
      {{"--date", "13/01"}, "--date: month \"13\" is out of range (1 to 12)"},
      {{"--date", "04/31"}, "--date: \"04/31\": no such day in this month"},
      {{"--date", "6-21"}, "--date: \"6-21\" is not a date MM/DD"},
      {{"--time", "25:00"}, "--time: \"25:00\": hour \"25\" is out of range (0 to 23)"},
      {{"--time", "12:60"}, "--time: \"12:60\": minute \"60\" is out of range (0 to 59)"},
      {{"--time", "12:30.5"}, "--time: \"12:30.5\": minute \"30.5\" is not a whole number"},
      {{"--time", "noon"}, "--time: \"noon\" is not a time HH:MM"},
      {{"--time", "1:2:3"}, "--time: \"1:2:3\" is not a time HH:MM"},
      {{"--year", "1799"}, "--year: \"1799\" is out of range (1800 to 2200)"},
      {{"--year", "2026.5"}, "--year: \"2026.5\" is not a whole number"},
      {{"--year", "next"}, "--year: \"next\" is not a number"},
      {{"--png", ""}, "--png: needs a file name"},
      {{"--param-file="}, "--param-file: needs a file name"},
      // 29 February of the precise sun is in a leap year only: this year's, or --year's.
      {{"--sun", "precise", "--date", "02/29"},
       "--date: 02/29 is not a day of 2026 (the precise sun's year; --year Y gives another)"},
      {{"--date", "2/29", "--year", "2100", "--sun", "precise"},
       "--date: 02/29 is not a day of 2100 (the precise sun's year; --year Y gives another)"},
      {{"--png", "x", "--svg", "x"}, "--png, --svg and --gif: the same file"},
      {{"--svg", "-", "--gif", "-"}, "--png, --svg and --gif: the same file"},
      {{"--loop", "--png", "sky.png"}, "--loop: not with an export (it is how the screen plays)"},
      {{"--gif", "d.gif", "--time", "10:00"},
       "--time: not with --gif of the sky or gnomon view (it runs the day)"},
      {{"--view", "year", "--date", "6/21", "--gif", "y.gif"},
       "--date: not with --gif of the year view (it runs the year)"},
  };
  for (const BadLine& line : lines) {
    std::string text;
    for (const std::string& a : line.args) text += a + " ";
    const auto parsed = ParseVesperCommand(line.args, kThisYear);
    const auto* problem = std::get_if<std::string>(&parsed);
    // A null pointer means the parser accepted the line and returned a command.
    ASSERT_NE(problem, nullptr) << text;
    EXPECT_EQ(*problem, line.problem) << text;
  }
}

// The options given are set on the scene; the others keep what orb.dft and the start gave.
TEST(VesperCommandLine, OptionsGivenSetTheScene) {
  VesperScene scene;
  scene.month = 3;
  scene.day = 1;
  scene.clock_minutes = 600;
  const auto parsed = ParseVesperCommand({"--view", "year", "--sun", "precise"}, 2031);
  // No --year was given, yet the scene takes 2031, the year passed to the parser. Date and clock
  // time were not given either, and those must keep the values set above.
  ApplySceneOptions(std::get<VesperCommand>(parsed).scene, scene);
  EXPECT_EQ(scene.view, VesperView::kYear);
  EXPECT_EQ(scene.source, SunSource::kPrecise);
  EXPECT_EQ(scene.year, 2031);
  EXPECT_EQ(scene.month, 3);
  EXPECT_EQ(scene.day, 1);
  EXPECT_EQ(scene.clock_minutes, 600);
  // A second command goes onto the same scene: 6:15 becomes 6 * 60 + 15 = 375 minutes, and the
  // year view set by the first command must survive.
  ApplySceneOptions(
      std::get<VesperCommand>(ParseVesperCommand({"--date", "12/24", "--time", "6:15"}, 2031))
          .scene,
      scene);
  EXPECT_EQ(scene.month, 12);
  EXPECT_EQ(scene.day, 24);
  EXPECT_EQ(scene.clock_minutes, 375);
  EXPECT_EQ(scene.view, VesperView::kYear);
}

// Every option and every key of the screen is in --help.
TEST(VesperCommandLine, HelpNamesEveryOptionAndKey) {
  const std::string help = VesperHelpText();
  for (const char* option : {"--view", "--date", "--time", "--year", "--sun", "--param-file",
                             "--loop", "--png", "--svg", "--gif", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // Single-letter keys are looked for with the word after them, since a bare letter would be found
  // almost anywhere in the text.
  for (const char* key :
       {"Space", "Left and Right", "Ctrl", "Up and Down", "PgUp and PgDn", "Home and End", "E the",
        "+ and -", "1, 2 and 3", "N now", "L loop", "D the dates", "Esc or Q"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
}

// --help says how each view is to be read and which days Home and End take: a student turning
// the sky picture over to match the ground's map needs to be told which way east is on each.
TEST(VesperCommandLine, HelpSaysHowEachViewIsSeenAndTheSolsticeDays) {
  const std::string help = VesperHelpText();
  // The search is for the exact run of characters, so a line break in the help text inside one of
  // these phrases would fail the test.
  for (const char* words : {"21 June and 21 December", "looking up", "east on the left", "as a map",
                            "east on the right", "below 5 degrees", "1 to 4 stick heights"}) {
    EXPECT_NE(help.find(words), std::string::npos) << words;
  }
}

}  // namespace
}  // namespace orb::vesper
