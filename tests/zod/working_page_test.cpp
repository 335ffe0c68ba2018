// The working page on the screen: the text form's lines under a title line, in the lab's
// colours, with the keys that scroll a long page and the key that goes back.
#include "zod/working_page.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "runtime/trimming.h"
#include "tests/support/test_machine.h"
#include "tests/zod/working_cases.h"
#include "ui/display_values.h"
#include "zod/report_b_working.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

struct WorkingPageTest : ::testing::Test {
  WorkingPageTest() { ui::ScreenSetup(t.machine, ui.display); }
  Working Page(const char* id) { return *WorkingFor(id, testing::Delivered()); }
  std::string Row(int row) const { return runtime::RightTrimmed(t.Row(row)); }

  orb::testing::TestMachine t;
  ui::Ui ui{t.machine};
};

TEST_F(WorkingPageTest, TheDeclinationOnOneScreen) {
  t.keys.Type({keys::kEscape});
  ShowWorking(ui, Page("declination"));
  EXPECT_EQ(t.keys.keys_left(), 0u);
  EXPECT_EQ(Row(1), "                    Working: Sun's declination, 6/21, day 172");
  EXPECT_EQ(Row(3), " Formula");
  EXPECT_EQ(Row(4), "   Sd = 23.45 sin(360 (284 + n) / 365)     degree");
  EXPECT_EQ(Row(11),
            "   Sd        = 23.45 sin(A)                                   23.44978 degree");
  EXPECT_EQ(Row(13), " Result      23.450 degree");
  EXPECT_EQ(Row(15), " Source      Cooper (1969); Duffie and Beckman 4th ed. eq. 1.6.1a");
  EXPECT_EQ(Row(25), " Any key or Esc back");
  // Headings in slot 6, the result in slot 7, the text in slot 3, on slot 0.
  const ui::DisplayValues& d = ui.display;
  EXPECT_EQ(t.Attr(3, 2), d.Colr[6]);
  EXPECT_EQ(t.Attr(13, 2), d.Colr[7]);
  EXPECT_EQ(t.Attr(4, 4), d.Colr[3]);
}

// The month's sum has a line for each day: PgDn shows the next screenful, End the page's end,
// and a key other than those that scroll goes back.
TEST_F(WorkingPageTest, TheMonthsSumScrollsToItsEnd) {
  t.keys.Type({keys::Extended(keys::Scan::PageDown)});
  EXPECT_THROW(ShowWorking(ui, Page("monthly-total")), platform::ScriptEnded);
  // 22 lines a screenful: the title line stays, the body's 23rd line comes to the top.
  EXPECT_EQ(Row(1), "           Working: Monthly E.T. radiation on the horizontal, month 6");
  EXPECT_EQ(Row(2), "   H17         41.46122 MJ/m²    working daily-horizontal of 6/17, H0");

  t.keys.Type({keys::Extended(keys::Scan::End), keys::kEnter});
  ShowWorking(ui, Page("monthly-total"));
  EXPECT_EQ(t.keys.keys_left(), 0u);
  EXPECT_EQ(t.Cells(25, 1, 30), " ↑↓ PgUp PgDn Home End more   ");
  // The last rows of the page, from its Result line down.
  EXPECT_EQ(Row(23), " Name        monthly-total, as zod --working monthly-total writes this page");
  EXPECT_EQ(Row(19), " Result      1239.387 MJ/m²");
}

TEST_F(WorkingPageTest, AnyKeyGoesBackFromAPageThatFits) {
  for (const std::string& key : {keys::kEnter, std::string("q"), keys::kDown}) {
    t.keys.Type({key});
    ShowWorking(ui, Page("sunrise"));
    EXPECT_EQ(t.keys.keys_left(), 0u) << key;
  }
}

}  // namespace
}  // namespace orb::zod
