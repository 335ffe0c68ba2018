#include "runtime/line_input.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/cp437.h"
#include "platform/headless/headless_front_end.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace orb::runtime {
namespace {

namespace keys = platform::keys;

class RecordingRunner : public platform::CommandRunner {
 public:
  void Run(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

struct HeadlessMachine {
  platform::FixedClock clock{platform::DateTime{}};
  RecordingRunner shell;
  platform::Machine m{clock, shell};
  platform::HeadlessFrontEnd front{m, platform::HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys};
};

std::string Blanks(int n) {
  return std::string(n, ' ');
}

TEST(LineInput, EchoesAfterThePromptAndEndsOnTheNextRow) {
  HeadlessMachine pc;
  pc.m.screen.Locate(5, 10);
  pc.front.TypeText("12.5 ");
  EXPECT_EQ(LineInput(pc.m), "12.5 ");
  EXPECT_EQ(pc.m.screen.RowText(5), Blanks(9) + "? 12.5" + Blanks(65));
  EXPECT_EQ(pc.m.screen.row(), 6);
  EXPECT_EQ(pc.m.screen.col(), 1);
}

TEST(LineInput, EchoesInTheCurrentColours) {
  HeadlessMachine pc;
  pc.m.screen.SetColor(15, 1);
  pc.front.TypeText("ab");
  LineInput(pc.m);
  const std::vector<uint8_t> attrs = pc.m.screen.RowAttributes(1);
  for (int col = 0; col < 4; ++col) EXPECT_EQ(attrs[col], platform::MakeAttribute(15, 1));
  EXPECT_EQ(attrs[4], platform::MakeAttribute(7, 0));
}

TEST(LineInput, BackspaceTakesBackTheLastCharacter) {
  HeadlessMachine pc;
  pc.front.Type({keys::kBackspace, "1", "3", keys::kBackspace, "2", keys::kEnter});
  EXPECT_EQ(LineInput(pc.m), "12");
  EXPECT_EQ(pc.m.screen.RowText(1), "? 12" + Blanks(76));
}

TEST(LineInput, BackspaceBlanksTheCellOfACharacterTypedOverOldText) {
  HeadlessMachine pc;
  pc.m.screen.Print("old value");
  pc.m.screen.Locate(1, 1);
  pc.front.Type({"x", "y", keys::kBackspace, keys::kBackspace, keys::kEnter});
  EXPECT_EQ(LineInput(pc.m), "");
  EXPECT_EQ(pc.m.screen.RowText(1), "?   value" + Blanks(71));
}

TEST(LineInput, EscapeClearsTheTypedText) {
  HeadlessMachine pc;
  pc.front.Type({"a", "b", "c", keys::kEscape, "x", keys::kEnter});
  EXPECT_EQ(LineInput(pc.m), "x");
  EXPECT_EQ(pc.m.screen.RowText(1), "? x" + Blanks(77));
}

TEST(LineInput, TextLongerThanTheRowScrollsWithinIt) {
  struct Case {
    int col;  // where the "? " goes
    std::vector<std::string> typed;
    std::string text;
    std::string shown;  // the row from column `col`
  };
  const std::string bs = keys::kBackspace;
  const std::vector<Case> cases = {
      {71, {"0.0000001"}, "0.0000001", "? .0000001"},  // the last 8 of 9 in view
      {75, {"123456"}, "123456", "? 3456"},
      {75, {"123456", bs, bs}, "1234", "? 1234"},  // Backspace brings the start back
      {75, {"123456", bs, bs, bs}, "123", "? 123 "},
      {75, {"123456", keys::kEscape, "9"}, "9", "? 9   "},
      {77, {"123", bs, "9"}, "129", "? 29"},
      {1, {std::string(300, '7')}, std::string(255, '7'), "? " + std::string(78, '7')},
      {1, {std::string(255, '1'), "2"}, std::string(255, '1'), "? " + std::string(78, '1')},
  };
  for (const Case& c : cases) {
    HeadlessMachine pc;
    pc.m.screen.Locate(3, c.col);
    for (const std::string& k : c.typed) {
      if (k.size() == 1) {
        pc.front.Type(k);
      } else {
        pc.front.TypeText(k, false);
      }
    }
    pc.front.Type(keys::kEnter);
    EXPECT_EQ(LineInput(pc.m), c.text) << c.col << " " << c.typed[0];
    EXPECT_EQ(pc.m.screen.RowText(3).substr(c.col - 1), c.shown) << c.col << " " << c.typed[0];
    EXPECT_EQ(pc.m.screen.RowText(4), Blanks(80)) << "nothing runs onto the next row";
    EXPECT_EQ(pc.m.screen.row(), 4);
  }
}

TEST(LineInput, IgnoresExtendedAndControlKeys) {
  HeadlessMachine pc;
  pc.front.Type({keys::kUp, keys::kTab, keys::Extended(keys::Scan::F1), std::string(1, '\0'), "a",
                 keys::kLeft, "\x01", keys::kEnter});
  EXPECT_EQ(LineInput(pc.m), "a");
  EXPECT_EQ(pc.m.screen.RowText(1), "? a" + Blanks(77));
}

TEST(LineInput, TakesCodePageCharacters) {
  HeadlessMachine pc;
  const std::string typed = platform::Cp437("é°");
  pc.front.TypeText(typed);
  EXPECT_EQ(LineInput(pc.m), typed);
  EXPECT_EQ(pc.m.screen.RowText(1), "? é°" + Blanks(76));
}

TEST(LineInput, StaysOnTheLastRowWithoutScrolling) {
  HeadlessMachine pc;
  pc.m.screen.Locate(24, 1);
  pc.m.screen.Print("above");
  pc.m.screen.Locate(25, 1);
  pc.front.TypeText("7");
  EXPECT_EQ(LineInput(pc.m), "7");
  EXPECT_EQ(pc.m.screen.row(), 25);
  EXPECT_EQ(pc.m.screen.col(), 1);
  EXPECT_EQ(pc.m.screen.RowText(24), "above" + Blanks(75));
  EXPECT_EQ(pc.m.screen.RowText(25), "? 7" + Blanks(77));
}

// A front end that notes whether the cursor shows each time the program waits for a key.
class CursorWatchingFrontEnd : public platform::FrontEnd {
 public:
  CursorWatchingFrontEnd(platform::Machine& m, std::deque<std::string> keys)
      : m_(m), keys_(std::move(keys)) {
    m_.Connect(this);
  }
  void Sync(bool wait) override {
    if (!wait) return;
    shown_while_waiting.push_back(m_.screen.cursor_visible());
    if (keys_.empty()) throw platform::ScriptEnded();
    m_.keyboard.Push(keys_.front());
    keys_.pop_front();
  }
  void Suspend() override {}
  void Resume() override {}

  std::vector<bool> shown_while_waiting;

 private:
  platform::Machine& m_;
  std::deque<std::string> keys_;
};

TEST(LineInput, ShowsTheCursorWhileTypingAndRestoresItAfterwards) {
  for (bool visible_before : {false, true}) {
    HeadlessMachine pc;
    CursorWatchingFrontEnd front(pc.m, {"4", keys::kEnter});
    pc.m.screen.SetCursorVisible(visible_before);
    EXPECT_EQ(LineInput(pc.m), "4");
    EXPECT_EQ(front.shown_while_waiting, (std::vector<bool>{true, true}));
    EXPECT_EQ(pc.m.screen.cursor_visible(), visible_before);
  }
}

TEST(LineInput, RestoresTheCursorWhenTheKeyScriptRunsOut) {
  HeadlessMachine pc;
  pc.front.TypeText("12", false);
  EXPECT_THROW(LineInput(pc.m), platform::ScriptEnded);
  EXPECT_FALSE(pc.m.screen.cursor_visible());
}

}  // namespace
}  // namespace orb::runtime
