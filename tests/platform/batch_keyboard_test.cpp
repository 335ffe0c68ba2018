#include <gtest/gtest.h>

#include "platform/headless/batch_front_end.h"
#include "platform/keyboard.h"
#include "platform/keys.h"

namespace orb::platform {
namespace {

// A drawing that polls for a key to stop it must never find one of the answers: they are for
// the prompts, and come only when the program waits.
TEST(BatchKeyboard, PollsFindNothingAndAWaitGetsAWholeAnswer) {
  Keyboard keyboard;
  BatchFrontEnd front(keyboard, {"6/21", ""});
  EXPECT_EQ(keyboard.Inkey(), "");
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.ReadKey(), "6");
  EXPECT_EQ(front.answers_left(), 1u);
  for (const char* key : {"/", "2", "1", "\r"}) EXPECT_EQ(keyboard.Inkey(), key);
  EXPECT_EQ(keyboard.Inkey(), "");
  EXPECT_EQ(keyboard.ReadKey(), keys::kEnter);  // the empty answer
  EXPECT_THROW(keyboard.ReadKey(), ScriptEnded);
}

TEST(BatchKeyboard, WithoutAnswersTheFirstWaitEndsTheRun) {
  BatchMachine batch({});
  EXPECT_EQ(batch.machine.keyboard.Inkey(), "");
  EXPECT_THROW(batch.machine.keyboard.WaitForKey(), ScriptEnded);
}

}  // namespace
}  // namespace orb::platform
