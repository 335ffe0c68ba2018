#include <gtest/gtest.h>

#include "platform/headless/batch_front_end.h"
#include "platform/keys.h"

namespace orb::platform {
namespace {

// A drawing that polls for a key to stop it must never find one of the answers: they are for
// the prompts, and come only when the program waits.
TEST(BatchKeyboard, PollsFindNothingAndAWaitGetsAWholeAnswer) {
  BatchMachine batch({"6/21", ""});
  EXPECT_EQ(batch.machine.Inkey(), "");
  EXPECT_FALSE(batch.machine.KeyWaiting());
  EXPECT_EQ(batch.machine.ReadKey(), "6");
  EXPECT_EQ(batch.keys.answers_left(), 1u);
  for (const char* key : {"/", "2", "1", "\r"}) EXPECT_EQ(batch.machine.Inkey(), key);
  EXPECT_EQ(batch.machine.Inkey(), "");
  EXPECT_EQ(batch.machine.ReadKey(), keys::kEnter);  // the empty answer
  EXPECT_THROW(batch.machine.ReadKey(), ScriptEnded);
}

TEST(BatchKeyboard, WithoutAnswersTheFirstWaitEndsTheRun) {
  BatchMachine batch({});
  EXPECT_EQ(batch.machine.Inkey(), "");
  EXPECT_THROW(batch.machine.WaitForKey(), ScriptEnded);
}

}  // namespace
}  // namespace orb::platform
