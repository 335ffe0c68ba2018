#include "ui/notice.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/test_machine.h"

namespace orb::ui {
namespace {

using platform::MakeAttribute;

struct NoticeTest : ::testing::Test {
  NoticeTest() : ui(t.machine) {}
  orb::testing::TestMachine t;
  Ui ui;
};

// Shows a notice whose wait runs out of keys, so the screen is read while it waits.
template <typename Fn>
void WhileWaiting(Fn show) {
  EXPECT_THROW(show(), platform::ScriptEnded);
}

TEST_F(NoticeTest, ModeOneBlinksWaitsAndWipes) {
  const std::string msg(45, 'm');
  WhileWaiting([&] { Notice(ui, 24, 5, msg, 1); });
  EXPECT_EQ(t.Cells(24, 5, 45), msg);
  EXPECT_EQ(t.Attr(24, 5), MakeAttribute(31, 0));

  t.keys.Type(platform::keys::kDown);  // any key, extended ones too
  Notice(ui, 24, 5, msg, 1);
  EXPECT_EQ(t.Row(24), std::string(80, ' '));
  EXPECT_EQ(t.Attr(24, 51), MakeAttribute(7, 0));  // 47 blanks from column 5
  EXPECT_EQ(t.machine.screen.attribute(), MakeAttribute(7, 0));
  EXPECT_EQ(t.keys.keys_left(), 0u);
}

TEST_F(NoticeTest, ModeTwoFillsAnEmptyMessageAndLeavesItOnScreen) {
  std::string msg;
  t.keys.Type("x");
  Notice(ui, 25, 20, msg, 2);
  EXPECT_EQ(msg, "PRESS RETURN TO CONTINUE....");
  EXPECT_EQ(t.Cells(25, 20, static_cast<int>(msg.size())), msg);
  EXPECT_EQ(t.Attr(25, 20), MakeAttribute(31, 0));
}

TEST_F(NoticeTest, ModeThreeReturnsAtOnceWithTheMessageBlinking) {
  Notice(ui, 10, 1, std::string("busy"), 3);
  EXPECT_EQ(t.Cells(10, 1, 4), "busy");
  EXPECT_EQ(t.Attr(10, 1), MakeAttribute(31, 0));
  EXPECT_EQ(t.keys.syncs(), 0);
}

TEST_F(NoticeTest, ModeZeroShowsABlockAndWipesLengthPlusFour) {
  t.machine.screen.SetColor(14, 1);
  WhileWaiting([&] { Notice(ui, 23, 8, std::string("Error"), 0); });
  EXPECT_EQ(t.Cells(23, 8, 5 + 2 + 1), "Error  █");
  EXPECT_EQ(t.Attr(23, 8), MakeAttribute(14, 1));
  ui.PrintAt(23, 8, std::string(20, 'z'));
  t.keys.Type("q");
  Notice(ui, 23, 8, std::string("Error"), 0);
  EXPECT_EQ(t.Cells(23, 8, 12), std::string(9, ' ') + "zzz");
}

TEST_F(NoticeTest, ModeFourIsReversedAndOtherModesOnlyWait) {
  WhileWaiting([&] { Notice(ui, 5, 5, std::string("rev"), 4); });
  EXPECT_EQ(t.Attr(5, 5), MakeAttribute(0, 7));
  t.keys.Type("a");
  const std::string before = t.Row(12);
  Notice(ui, 12, 1, std::string("unseen"), 5);
  EXPECT_EQ(t.Row(12), before);
  EXPECT_EQ(t.keys.keys_left(), 0u);
}

}  // namespace
}  // namespace orb::ui
