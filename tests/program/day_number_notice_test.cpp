#include "program/day_number_notice.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace orb::program {
namespace {

TEST(DayNumberWithNotice, ARejectedDateIsReportedOnRow23) {
  orb::testing::TestMachine t;
  ui::Ui ui(t.machine);
  ui.PrintAt(23, 1, std::string(80, 'x'));
  EXPECT_THROW(DayNumberWithNotice(ui, 2, 30), platform::ScriptEnded);  // waits for a key
  EXPECT_EQ(t.Row(23), std::string(7, 'x') + "Error entry, no such day in this month  █" +
                           std::string(30, ' ') + "xx");

  t.keys.Type("a");
  EXPECT_EQ(DayNumberWithNotice(ui, 4, 31), 0);
  EXPECT_EQ(t.Row(23).substr(7, 42), std::string(42, ' '));
}

TEST(DayNumberWithNotice, AcceptedDatesNeedNoKey) {
  orb::testing::TestMachine t;
  ui::Ui ui(t.machine);
  EXPECT_EQ(DayNumberWithNotice(ui, 2, 29), 60);
  EXPECT_EQ(DayNumberWithNotice(ui, 12, 31), 365);
  EXPECT_EQ(DayNumberWithNotice(ui, 13, 1), 0);  // a month outside the year: no notice
  EXPECT_EQ(t.keys.syncs(), 0);
}

}  // namespace
}  // namespace orb::program
