/*
 * Runs DosMenu on a simulated machine whose keys are queued beforehand, then compares screen
 * cells, parameters and the command lines handed to the interpreter. Keys have to be queued before
 * the call, because DosMenu reads them while it runs. When they run out with the menu still
 * waiting, ScriptEnded leaves the screen as it stood, so tests of a display expect the throw.
 * Tests that choose the last item see a normal return instead. The fixture's lister points at two
 * fresh directories, so the programs a test puts there decide which viewer is found.
 */
#include "calc/dos_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "calc/main_menu.h"
#include "platform/command_interpreter.h"
#include "tests/calc/forms/calc_fixture.h"

namespace orb::calc {
namespace {

using namespace forms_testing;
using platform::MakeAttribute;

// An interpreter that also keeps the screen as it was when each child started.
struct ScreenKeepingShell : platform::CommandRunner {
  // Each line and its screen are stored as copies, because the view and the live screen may change
  // once the call is over. The pointer is followed without a check, so screen has to be set before
  // the first child starts.
  void Run(std::string_view line) override {
    lines.emplace_back(line);
    std::string text;
    for (int r = 1; r <= 25; ++r) text += screen->RowText(r) + "\n";
    screens.push_back(text);
  }
  // Set after construction, since the machine that owns the screen needs this shell to be built
  // first.
  const platform::TextScreen* screen = nullptr;
  std::vector<std::string> lines;
  std::vector<std::string> screens;
};

// Mode 0755 gives the file execute permission, as an installed program has. Its content does not
// matter here, because the shells in these tests record a command and start nothing.
void MakeProgram(const std::string& path) {
  orb::testing::WriteFile(path, "#!/bin/sh\n");
  chmod(path.c_str(), 0755);
}

// CalcFixture is a base, so its temporary directory already exists when the constructor body makes
// the two lister directories inside it.
struct DosMenuTest : CalcFixture, ::testing::Test {
  DosMenuTest() {
    lister.own_dir = dir.File("bin");
    lister.search_path = dir.File("path");
    std::filesystem::create_directories(lister.own_dir);
    std::filesystem::create_directories(lister.search_path);
  }
  ListerSetup lister;
};

TEST_F(DosMenuTest, TheListHangsFromTheDosLabelWithItsLastItemMarked) {
  EXPECT_THROW(DosMenu(calc, lister), platform::ScriptEnded);
  EXPECT_EQ(Cells(t, 1, 25, 5), "│Dos│");
  // Labels 43 wide: "┌", "┴", one "─" under "Dos", "┴", 40 "─", "┐".
  std::string top = "┌┴─┴";
  // The four cells so far, these 40 and the closing corner make 45, which is the 43 of the labels
  // plus the two sides of the frame.
  for (int i = 0; i < 40; ++i) top += "─";
  EXPECT_EQ(Cells(t, 2, 25, 45), top + "┐");
  EXPECT_EQ(Cells(t, 3, 25, 45), "│ a. resume default data                    │");
  EXPECT_EQ(Cells(t, 4, 25, 45), "│ b. gateway to DOS, enter 'exit' to return │");
  EXPECT_EQ(Cells(t, 5, 25, 45), "│ c. List any text file                     │");
  EXPECT_EQ(Cells(t, 6, 25, 45), "│ Q. Back TO main menu                      │");
  EXPECT_EQ(t.Attr(6, 26), MakeAttribute(0, 11));  // item 4 marked
}

TEST_F(DosMenuTest, ItsLastItemReturnsAtOnceAndChangesNothing) {
  // Enter alone is enough because the list opens on its last item; the letter in either case and
  // the item number must lead to the same place. A fresh fixture for each script keeps keys and
  // parameters from carrying over.
  for (const std::vector<std::string>& typed : std::vector<std::vector<std::string>>{
           {keys::kEnter}, {"q", keys::kEnter}, {"Q", keys::kEnter}, {"4", keys::kEnter}}) {
    CalcFixture f;
    // Differs from the delivered latitude of 40.5, so a reset to the defaults would show.
    f.calc.params.Lat() = -10;
    for (const auto& k : typed) f.t.keys.Type(k);
    DosMenu(f.calc, lister);
    EXPECT_EQ(f.calc.params.Lat(), -10);  // nothing reset
    EXPECT_TRUE(f.t.shell.lines.empty());
    EXPECT_EQ(f.t.keys.keys_left(), 0u);
  }
}

TEST_F(DosMenuTest, ResumingTheDefaultsReachesTheFileAfterQuit) {
  // Start from a file that differs from the defaults in every line.
  std::string changed;
  for (int k = 1; k <= 19; ++k) changed += " " + std::to_string(k + 1000) + " \r\n";
  orb::testing::WriteFile(calc.param_path, changed);
  Choose("d");  // Dos on the main bar
  Choose("a");
  Choose("q");
  // Quit is the ninth label on the main bar. Leaving this way writes the parameters back, which is
  // what lets the file show the reset.
  Choose("9");
  RunCalculator(calc);
  EXPECT_EQ(ReadFile(calc.param_path), ReadFile(ORB_DELIVERED_DFT));
  EXPECT_EQ(calc.working.LatW, 1001);  // the reports keep the copies until the next edit
}

TEST_F(DosMenuTest, TheGatewayStartsTheInterpreterOnAClearedScreenAndComesBack) {
  ScreenKeepingShell shell;
  platform::Machine machine(t.clock, shell);
  platform::HeadlessFrontEnd front(machine,
                                   platform::HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys);
  shell.screen = &machine.screen;
  Calculator other(machine);
  ui::ScreenSetup(machine, other.ui.display);
  // Without some text on the screen, the blank check below could pass even if nothing had been
  // cleared.
  machine.screen.Print("left from before");
  front.Type({"b", keys::kEnter});
  EXPECT_THROW(DosMenu(other, lister), platform::ScriptEnded);  // the list is open again

  // An ASSERT, because screens[0] is read next and would not exist if no child had started.
  ASSERT_EQ(shell.lines, std::vector<std::string>{""});  // interactive, until "exit"
  std::string blank;
  for (int r = 1; r <= 25; ++r) blank += std::string(80, ' ') + "\n";
  EXPECT_EQ(shell.screens[0], blank);
  // The bar and its frame stand on the cleared screen, the list over it with item 4 marked.
  EXPECT_EQ(Cells(machine.screen, 1, 1, 24), "  Edit  Run  Code  Help ");
  EXPECT_EQ(Cells(machine.screen, 1, 69, 10), "12-30-2026");
  EXPECT_EQ(machine.screen.RowText(12), "▌" + std::string(78, ' ') + "▐");
  EXPECT_EQ(machine.screen.at(6, 26).attr, MakeAttribute(0, 11));
  EXPECT_EQ(machine.screen.at(5, 26).attr, MakeAttribute(11, 0));
}

TEST_F(DosMenuTest, TheDefaultsComeBackAndTheBarIsShownAgain) {
  calc.params.Lat() = -33.9f;
  Choose("a");
  EXPECT_THROW(DosMenu(calc, lister), platform::ScriptEnded);
  params::ParamSet defaults;
  params::ParamDefaults(defaults);
  EXPECT_EQ(calc.params, defaults);
  // The bar is compared in two pieces, columns 1-24 and 30-57, because the open list frames the
  // Dos label in columns 25-29.
  EXPECT_EQ(Cells(t, 1, 1, 24), "  Edit  Run  Code  Help ");
  EXPECT_EQ(Cells(t, 1, 30, 28), " Graphs  zOd   vesPer  Quit ");
  EXPECT_EQ(Line(t, 12), "▌" + std::string(78, ' ') + "▐");
  EXPECT_EQ(t.Attr(6, 26), MakeAttribute(0, 11));
  EXPECT_TRUE(t.shell.lines.empty());
}

TEST_F(DosMenuTest, AListerOnThePathIsRunByName) {
  MakeProgram(lister.search_path + "/list");
  Choose("c");
  // The next choice already belongs to the list: with a lister found, no file name is asked for.
  Choose("q");
  DosMenu(calc, lister);
  EXPECT_EQ(t.shell.lines, std::vector<std::string>{"list"});
}

TEST_F(DosMenuTest, WithoutAListerTheNamedFileGoesToThePagerQuoted) {
  MakeProgram(lister.search_path + "/less");
  // Blanks, an apostrophe and $( ) would each be split or expanded by a shell if the name went out
  // unquoted. The file has to exist, since a missing one ends in a message and not in the pager.
  const std::string file = dir.File("it's a $(file).txt");
  orb::testing::WriteFile(file, "text\n");
  Choose("c");
  t.keys.TypeText(file);
  Choose("q");
  DosMenu(calc, lister);
  EXPECT_EQ(t.shell.lines, std::vector<std::string>{"less " + platform::ShellQuote(file)});
}

TEST_F(DosMenuTest, ThePromptAsksForAFileName) {
  Choose("c");
  EXPECT_THROW(DosMenu(calc, lister), platform::ScriptEnded);
  EXPECT_EQ(Line(t, 3), "  List any text file");
  EXPECT_EQ(Line(t, 5), "  Name of the file, then <Enter> (<Enter> alone goes back to the menu):");
  EXPECT_EQ(Line(t, 6), "  ?");
}

TEST_F(DosMenuTest, PagerSettingAndFallback) {
  struct Case {
    std::string pager;
    std::vector<std::string> programs;
    std::string command;
  };
  // A setting wins over installed programs and keeps its options; without one, less comes before
  // more. A setting of blanks counts as none, and with nothing found the command is empty.
  const std::vector<Case> cases = {
      {"most -s", {"less", "more"}, "most -s"},
      {"", {"less", "more"}, "less"},
      {"", {"more"}, "more"},
      {"  ", {"more"}, "more"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so that programs made for an earlier one cannot be found.
    orb::testing::TempDir path;
    for (const auto& p : c.programs) MakeProgram(path.File(p));
    ListerSetup setup{"", path.path().string(), c.pager};
    EXPECT_EQ(PagerCommand(setup), c.command) << c.pager;
  }
}

TEST_F(DosMenuTest, FileNamesThatCannotBeShownGetAMessage) {
  // With a pager present, an empty list of commands can only come from the refused name.
  MakeProgram(lister.search_path + "/less");
  struct Case {
    std::string typed;
    std::string message;
  };
  const std::string missing = dir.File("missing.txt");
  // The second case shows that blanks around the name are dropped before the lookup and in the
  // message. The third names a directory, which exists but is not a text file.
  const std::vector<Case> cases = {
      {missing, "File not found: " + missing},
      {"  " + missing + "  ", "File not found: " + missing},
      {dir.path().string(), "Not a text file: " + dir.path().string()},
  };
  for (const Case& c : cases) {
    CalcFixture f;
    f.Choose("c");
    f.t.keys.TypeText(c.typed);
    EXPECT_THROW(DosMenu(f.calc, lister), platform::ScriptEnded);
    EXPECT_EQ(Line(f.t, 8), "  " + c.message);
    EXPECT_EQ(Line(f.t, 10), "  PRESS RETURN TO CONTINUE....");
    EXPECT_TRUE(f.t.shell.lines.empty());

    CalcFixture g;  // any key goes back to the list
    g.Choose("c");
    g.t.keys.TypeText(c.typed);
    g.t.keys.Type("x");
    g.Choose("q");
    DosMenu(g.calc, lister);
    EXPECT_TRUE(g.t.shell.lines.empty());
  }
}

TEST_F(DosMenuTest, AnEmptyNameGoesBackToTheList) {
  Choose("c");
  t.keys.Type(keys::kEnter);
  Choose("q");
  DosMenu(calc, lister);
  EXPECT_TRUE(t.shell.lines.empty());
}

TEST_F(DosMenuTest, WithoutAnyPagerTheUserIsTold) {
  const std::string file = dir.File("notes.txt");
  // The file exists and both lister directories are empty, so the search for a viewer is the step
  // that fails.
  orb::testing::WriteFile(file, "text\n");
  Choose("c");
  t.keys.TypeText(file);
  EXPECT_THROW(DosMenu(calc, lister), platform::ScriptEnded);
  EXPECT_EQ(Line(t, 8), "  No text viewer found (set PAGER) for: " + file);
}

}  // namespace
}  // namespace orb::calc
