/*
 * Checks the interpreter that runs a command line as a function inside the same process. Programs
 * are added under a name. Run puts a child machine on show, calls the program with it and then
 * shows the caller's machine again. A view that doubles as the front end records the waits for a
 * key, which tells a silent run from one that stopped on a message.
 */
#include "platform/web/in_process_interpreter.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

// The page's front end reduced to what the interpreter needs: the machine on show, whose
// keyboard it serves. Each wait for a key notes the screen's second row (where messages
// go) and then types a key.
class RecordingView : public MachineView, public FrontEnd {
 public:
  explicit RecordingView(Machine& first) : shown_(&first) {}
  Machine& shown() override { return *shown_; }
  using FrontEnd::Show;  // the front end's own Show(), beside the view's
  // Connecting the machine as well as noting it sends its waits to this object's Sync.
  void Show(Machine& machine) override {
    shown_ = &machine;
    machine.Connect(this);
  }
  // The row is noted before the key is pushed, while the message is still up. Without the pushed
  // key the wait would have nothing to end it.
  void Sync(bool wait) override {
    if (!wait) return;
    waits_on_row2.push_back(shown_->screen.RowText(2));
    shown_->keyboard.Push("x");
  }
  void Suspend() override {}
  void Resume() override {}

  std::vector<std::string> waits_on_row2;

 private:
  // A pointer and not a reference, because Show has to point it at another machine. The machine is
  // not owned.
  Machine* shown_;
};

class InProcessInterpreterTest : public ::testing::Test {
 protected:
  InProcessInterpreterTest() : view(t.machine), interpreter(t.clock, Bios{}, view) {
    t.machine.screen.Locate(5, 7);
    t.machine.screen.Print("caller's text");
  }
  // The order of these members matters: view takes a reference to t.machine, and interpreter takes
  // t.clock and view, so each must be built after what it uses.
  testing::TestMachine t;
  RecordingView view;
  InProcessInterpreter interpreter;
};

TEST_F(InProcessInterpreterTest, RunsTheNamedProgramOnTheCallersScreenAndGivesItBack) {
  std::vector<std::string> seen_arguments;
  std::string seen_row;
  // The captures by reference hold because the program is called within Run, while this test's
  // locals are alive.
  interpreter.Add("OrbHelp", [&](Machine& child, const std::vector<std::string>& arguments) {
    seen_arguments = arguments;
    seen_row = child.screen.RowText(5);
    EXPECT_EQ(&view.shown(), &child);
    EXPECT_NE(&child, &t.machine);
    // The child now changes its own screen; the checks after Run show that none of this reaches
    // the caller's.
    child.SetTextMode();
    child.screen.Print("the child's own");
    return ProgramOutcome{};
  });
  // The name matches whatever its case, and the double blank does not produce an empty argument.
  interpreter.Run("orbhelp  /s");
  EXPECT_EQ(seen_arguments, std::vector<std::string>{"/s"});
  // The text was printed from column 7, which is offset 6 in the row.
  EXPECT_EQ(seen_row.substr(6, 13), "caller's text");
  EXPECT_EQ(&view.shown(), &t.machine);
  EXPECT_EQ(t.machine.screen.RowText(5).substr(6, 13), "caller's text");
  EXPECT_EQ(t.machine.screen.RowText(1).substr(0, 15), std::string(15, ' '));
  // A program that ends without an error must not hold the user up with a wait.
  EXPECT_TRUE(view.waits_on_row2.empty());
}

TEST_F(InProcessInterpreterTest, AFailingProgramsMessageStaysUntilAKey) {
  interpreter.Add("ORBgraph", [](Machine&, const std::vector<std::string>&) {
    return ProgramOutcome{1, "File not found"};
  });
  interpreter.Run("ORBgraph");
  ASSERT_EQ(view.waits_on_row2.size(), 1u);
  // The message stands on row 2 behind two blanks: 2 + 14 characters make the 16 compared.
  EXPECT_EQ(view.waits_on_row2[0].substr(0, 16), "  File not found");
  EXPECT_EQ(&view.shown(), &t.machine);
  EXPECT_EQ(t.machine.screen.RowText(5).substr(6, 13), "caller's text");
}

TEST_F(InProcessInterpreterTest, OtherCommandsSayWhyTheyCannotRunAndWaitForAKey) {
  interpreter.Add("ORBgraph", [](Machine&, const std::vector<std::string>&) {
    ADD_FAILURE() << "not this one";
    return ProgramOutcome{};
  });
  // The message names just the first word of the line, so the path after "less" is left out. An
  // empty line, the request for a DOS prompt, gets a wording of its own.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ZOD", "  \"ZOD\" does not run in the browser."},
      {"VESPER", "  \"VESPER\" does not run in the browser."},
      {"", "  The DOS command line does not run in the browser."},
      {"list", "  \"list\" does not run in the browser."},
      {"less '/orb/notes.txt'", "  \"less\" does not run in the browser."}};
  for (const auto& [line, message] : cases) {
    // Cleared for each line, so that the count below is of this command's waits alone.
    view.waits_on_row2.clear();
    interpreter.Run(line);
    ASSERT_EQ(view.waits_on_row2.size(), 1u) << line;
    EXPECT_EQ(view.waits_on_row2[0].substr(0, message.size()), message) << line;
    EXPECT_EQ(&view.shown(), &t.machine) << line;
  }
}

TEST(CommandWords, SplitAtBlanks) {
  EXPECT_EQ(CommandWords("  OrbHelp   /s "), (std::vector<std::string>{"OrbHelp", "/s"}));
  EXPECT_TRUE(CommandWords("   ").empty());
}

}  // namespace
}  // namespace orb::platform
