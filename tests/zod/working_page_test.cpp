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
  EXPECT_EQ(Row(2), " Formula");
  EXPECT_EQ(Row(3), "   Sd = 23.45 sin(360 (284 + n) / 365)     degree");
  EXPECT_EQ(Row(8),
            "   Sd        = 23.45 sin(A)                                   23.44978 degree");
  EXPECT_EQ(Row(9), "");
  EXPECT_EQ(Row(10), " Result      23.450 degree");
  EXPECT_EQ(Row(12), " Source      Cooper (1969); Duffie and Beckman 4th ed. eq. 1.6.1a");
  EXPECT_EQ(Row(25),
            " Any key or Esc back                                  zod --working declination");
  // Headings in slot 6, the result in slot 7, the text in slot 3, on slot 0.
  const ui::DisplayValues& d = ui.display;
  EXPECT_EQ(t.Attr(2, 2), d.Colr[6]);
  EXPECT_EQ(t.Attr(10, 2), d.Colr[7]);
  EXPECT_EQ(t.Attr(3, 4), d.Colr[3]);
}

// The month's sum has a line for each day: PgDn shows the next screenful, End the page's end,
// and a key other than those that scroll goes back.
TEST_F(WorkingPageTest, TheMonthsSumScrollsToItsEnd) {
  t.keys.Type({keys::Extended(keys::Scan::PageDown)});
  EXPECT_THROW(ShowWorking(ui, Page("monthly-total")), platform::ScriptEnded);
  // 22 lines a screenful: the title line stays, the body's 23rd line comes to the top (the
  // text form's blank line below the title is not on the screen).
  EXPECT_EQ(Row(1), "           Working: Monthly E.T. radiation on the horizontal, month 6");
  EXPECT_EQ(Row(2), "   H19         41.47503 MJ/m²    working daily-horizontal of 6/19, H0");

  t.keys.Type({keys::Extended(keys::Scan::End), keys::kEnter});
  ShowWorking(ui, Page("monthly-total"));
  EXPECT_EQ(t.keys.keys_left(), 0u);
  EXPECT_EQ(t.Cells(25, 1, 30), " ↑↓ PgUp PgDn Home End more   ");
  // The last rows of the page, from its Result line down.
  EXPECT_EQ(Row(23),
            " Source      the sum of Duffie and Beckman 4th ed. eq. 1.10.3 over the month");
  EXPECT_EQ(Row(20), " Result      1239.387 MJ/m²");
}

// Every page but the month's sum, with a line for each day, fits one screen in every case.
TEST_F(WorkingPageTest, EveryDaysPageFitsOneScreen) {
  for (const testing::WorkingCase& c : testing::WorkingCases()) {
    for (const WorkingQuantity& q : ReportBQuantities()) {
      if (q.id == std::string("monthly-total")) continue;
      t.keys.Type({keys::kEnter});
      ShowWorking(ui, *WorkingFor(q.id, c.params, c.month, c.day));
      EXPECT_EQ(t.Cells(25, 1, 21), " Any key or Esc back ") << c.name << " " << q.id;
    }
  }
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
