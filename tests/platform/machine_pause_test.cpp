#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

using std::chrono::microseconds;

// A pause shows what was drawn before it, and then sleeps instead of spinning.
TEST(MachinePause, ShowsTheScreenThenSleeps) {
  testing::TestMachine t;
  t.keys.KeepShownScreens(t.machine.screen);
  t.machine.screen.Put(3, 4, Cell{'A', 0x1E});
  t.machine.Pause(microseconds(5000));
  t.machine.screen.Put(3, 4, Cell{'B', 0x1E});
  t.machine.Pause(microseconds(7));
  ASSERT_EQ(t.keys.shows(), 2);
  EXPECT_EQ(t.keys.shown_screens()[0].at(3, 4).ch, 'A');
  EXPECT_EQ(t.keys.shown_screens()[1].at(3, 4).ch, 'B');
  EXPECT_EQ(t.clock.sleeps(), (std::vector<microseconds>{microseconds(5000), microseconds(7)}));
  EXPECT_EQ(t.keys.syncs(), 0);  // no keys were looked for
}

TEST(MachinePause, TimerTicksLast54925Microseconds) {
  EXPECT_EQ(TickLength(1), microseconds(54925));
  EXPECT_EQ(TickLength(4), microseconds(219701));
}

}  // namespace
}  // namespace orb::platform
