/*
 * Runs the whole program through RunCalculator on a simulated machine, from loading the parameter
 * file to saving it on Quit, with queued keys or mouse clicks as input. The checks look at the
 * screen, the file and the command lines recorded for child programs. A script that chooses Quit
 * returns normally; any other ends in ScriptEnded at the first wait without input, with the screen
 * still showing what the user would see.
 */
#include "calc/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "params/param_file.h"
#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::calc {
namespace {

namespace keys = platform::keys;
using orb::testing::ReadFile;

// Kept apart from the gtest base so that a test can build one for each case. The order of the
// members matters: calc is built on t.machine, so t has to come first. The file is a copy, which
// leaves the delivered one untouched when a run saves.
struct MainMenuFixture {
  MainMenuFixture() : calc(t.machine) {
    calc.param_path = dir.File("orb.dft");
    orb::testing::WriteFile(calc.param_path, ReadFile(ORB_DELIVERED_DFT));
  }
  orb::testing::TempDir dir;
  orb::testing::TestMachine t;
  Calculator calc;
};
struct MainMenuTest : MainMenuFixture, ::testing::Test {};

TEST_F(MainMenuTest, QuitAtOnceRewritesTheFileUnchanged) {
  t.keys.Type({"9", keys::kEnter});
  RunCalculator(calc);
  EXPECT_EQ(ReadFile(calc.param_path), ReadFile(ORB_DELIVERED_DFT));
  EXPECT_EQ(t.Row(1), std::string(80, ' '));  // the screen is cleared at the end
  EXPECT_TRUE(t.shell.lines.empty());
}

// A save cut short by a kill leaves its new file beside the old one (beside a link's
// target, for a link); the next start takes it away.
TEST_F(MainMenuTest, StartRemovesTheNewFileOfASaveCutShort) {
  namespace fs = std::filesystem;
  // The target sits in its own directory, so a new file beside it and one beside the link have
  // different paths.
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  orb::testing::WriteFile((data / "real.dft").string(), ReadFile(ORB_DELIVERED_DFT));
  fs::create_symlink(data / "real.dft", dir.path() / "linked.dft");
  for (const std::string& name : {std::string("orb.dft"), std::string("linked.dft")}) {
    calc.param_path = dir.File(name);
    // For the plain file this is orb.dft.new next to it; for the link it is data/real.dft.new.
    const std::string left_behind =
        (fs::is_symlink(calc.param_path) ? (data / "real.dft").string() : calc.param_path) + ".new";
    orb::testing::WriteFile(left_behind, " 1 \r\n 2");
    // No keys are queued, so the run stops at its first wait. The left-over file must be gone by
    // then, without any save on Quit.
    EXPECT_THROW(RunCalculator(calc), platform::ScriptEnded);
    EXPECT_FALSE(fs::exists(left_behind)) << name;
  }
}

TEST_F(MainMenuTest, StartsOnALatitudeRangeTooLongToDropOneAtATime) {
  orb::testing::WriteFile(calc.param_path,
                          " 40.5 \r\n 74.5 \r\n 75 \r\n 6 \r\n 21 \r\n 45 \r\n 0 \r\n 300 \r\n"
                          " 1100 \r\n .0121 \r\n .7395 \r\n 9 \r\n 18 \r\n 0 \r\n 97 \r\n"
                          " 297 \r\n-3E+07 \r\n 1 \r\n 5E+07 \r\n");
  t.keys.Type({"9", keys::kEnter});
  RunCalculator(calc);
  // The file ends with -3E+07, 1 and 5E+07. The expected count is the one that reaches 90:
  // -30000000 + 1 × 30000090 = 90.
  EXPECT_EQ(calc.params.LatCurves(), 30000090);
}

// Clicks alone: "Run" on the bar drops the Run list, its line d starts the angle tables, and
// Quit on the bar ends the program.
TEST_F(MainMenuTest, ClicksAloneOpenTheRunMenuRunReportDAndQuit) {
  t.keys.Click(1, 9);
  EXPECT_THROW(RunCalculator(calc), platform::ScriptEnded);
  EXPECT_EQ(t.Cells(1, 8, 5), "│Run│");
  EXPECT_EQ(t.Cells(6, 9, 10), " d. Solar ");

  // The first run ended with the list open, so the full path of two clicks starts again on a new
  // machine.
  orb::testing::TestMachine again;
  Calculator calc_again(again.machine);
  calc_again.param_path = calc.param_path;
  again.keys.Click(1, 10);
  again.keys.Click(6, 30);
  EXPECT_THROW(RunCalculator(calc_again), platform::ScriptEnded);
  EXPECT_NE(again.Row(10).find("Local Latitude"), std::string::npos) << again.Row(10);
  EXPECT_NE(again.Row(22).find("Press Enter to continue"), std::string::npos);

  orb::testing::TestMachine quit;
  Calculator calc_quit(quit.machine);
  calc_quit.param_path = calc.param_path;
  // Quit covers columns 53-56 of the bar.
  quit.keys.Click(1, 54);
  RunCalculator(calc_quit);
  EXPECT_EQ(quit.Row(1), std::string(80, ' '));
}

TEST_F(MainMenuTest, ShowsTheTitleScreenUnderTheBar) {
  EXPECT_THROW(RunCalculator(calc), platform::ScriptEnded);
  EXPECT_EQ(t.Row(1).substr(0, 58), "  Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit  ");
  // Offsets in the string start at 0 and screen columns at 1, so this is columns 69-78.
  EXPECT_EQ(t.Row(1).substr(68, 10), "12-30-2026");
  EXPECT_EQ(t.Row(2),
            "  Enter the PARAMETERS CHANGING MENU to edit the input data" + std::string(21, ' '));
  EXPECT_EQ(t.Attr(1, 3), platform::MakeAttribute(15, 12));  // Edit marked
  EXPECT_NE(t.Row(5).find("Ver. 4.0"), std::string::npos);
}

// The terminals' title screen names them; the page's (site/main.cpp) names the page.
TEST_F(MainMenuTest, TheTitleScreenIsTheOneTheCalculatorIsGiven) {
  EXPECT_THROW(RunCalculator(calc), platform::ScriptEnded);
  EXPECT_NE(t.Row(20).find("Re-created for Linux terminals"), std::string::npos);
  Calculator page(t.machine);
  page.param_path = calc.param_path;
  page.title_texts = &PageTitleTexts();
  EXPECT_THROW(RunCalculator(page), platform::ScriptEnded);
  EXPECT_NE(t.Row(20).find("Re-created as a web page"), std::string::npos);
  EXPECT_NE(t.Row(21).find("Sources and contacts: main menu, Code"), std::string::npos);
}

TEST_F(MainMenuTest, ChildProgramsRunThroughTheInterpreterAndTheBarReturnsOnTheirItem) {
  t.keys.Type({"h", keys::kEnter});                         // Help
  // Two steps right reach Graphs only if the bar has come back on Help, with Dos in between. From
  // Edit they would end on Code.
  t.keys.Type({keys::kRight, keys::kRight, keys::kEnter});  // from Help to Graphs
  t.keys.Type({"o", keys::kEnter, "p", keys::kEnter, "q", keys::kEnter});
  RunCalculator(calc);
  EXPECT_EQ(t.shell.lines, (std::vector<std::string>{"OrbHelp /s", "ORBgraph", "ZOD", "VESPER"}));
}

TEST(MainMenuReturn, AfterEachMenuTheBarOpensOnItsItem) {
  struct Case {
    std::vector<std::string> typed;  // from the main bar and back to it
    // For Edit, Run and Dos this is column 2, 8 and 25. The mark covers that blank too, and the
    // cell to its left must be unmarked, which fixes where the mark begins.
    int marked_col;                  // the blank before the marked label
    const char* help;
  };
  const std::vector<Case> cases = {
      {{keys::kEnter, "b", keys::kEnter}, 2, "Enter the PARAMETERS CHANGING MENU"},  // Edit
      {{"r", keys::kEnter, "q", keys::kEnter}, 8, "General calculation"},            // Run
      {{"d", keys::kEnter, "q", keys::kEnter}, 25, "Resume system default"},         // Dos
  };
  for (const Case& c : cases) {
    MainMenuFixture f;
    for (const auto& k : c.typed) f.t.keys.Type(k);
    EXPECT_THROW(RunCalculator(f.calc), platform::ScriptEnded);
    EXPECT_EQ(f.t.Attr(1, c.marked_col), platform::MakeAttribute(15, 12)) << c.marked_col;
    EXPECT_EQ(f.t.Attr(1, c.marked_col - 1), platform::MakeAttribute(0, 11)) << c.marked_col;
    EXPECT_NE(f.t.Row(2).find(c.help), std::string::npos) << c.marked_col;
  }
}

TEST_F(MainMenuTest, GraphsSeeTheParametersInForceWhenChosen) {
  // An interpreter that reads the parameter file the moment the child would start.
  struct FileReadingShell : orb::testing::RecordingShell {
    std::string path, seen;
    // The file is read inside the call because a look after the dispatch could not tell a save
    // made before the child from one made after it.
    void Run(std::string_view line) override {
      RecordingShell::Run(line);
      seen = ReadFile(path);
    }
  } shell;
  shell.path = calc.param_path;
  platform::Machine machine(t.clock, shell);
  Calculator other(machine);
  other.param_path = calc.param_path;
  // DispatchMainItem is called directly, without RunCalculator, so the test has to load the
  // parameters itself.
  params::ParamLoad(other.param_path, other.params, other.working);
  other.params.Lat() = -33.9f;  // an edit not saved yet
  // Item 6 is Graphs, counted from Edit as 1.
  DispatchMainItem(other, 6);
  EXPECT_EQ(shell.lines, std::vector<std::string>{"ORBgraph"});
  // Eight characters are the whole first line with its CR LF, so the unsaved latitude was in the
  // file before the child started.
  EXPECT_EQ(shell.seen.substr(0, 8), "-33.9 \r\n");
}

}  // namespace
}  // namespace orb::calc
