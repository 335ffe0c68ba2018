// The text form of a working page: what `zod --working NAME` writes.
#include "zod/working_text.h"

#include <gtest/gtest.h>

#include "tests/zod/working_cases.h"
#include "zod/report_b_working.h"

namespace orb::zod {
namespace {

// The manual's worked example of the declination (21 June, n = 172), as a page.
TEST(WorkingText, TheDeclinationOfTheDeliveredDate) {
  const std::optional<Working> w = WorkingFor("declination", testing::Delivered());
  ASSERT_TRUE(w);
  EXPECT_EQ(WorkingText(*w),
            "Working: Sun's declination, 6/21, day 172\n"
            "\n"
            "Formula\n"
            "  Sd = 23.45 sin(360 (284 + n) / 365)     degree\n"
            "Inputs\n"
            "  n                172          day number; working day-number\n"
            "Steps\n"
            "  A         = 360 (284 + n) / 365                            449.7534 degree\n"
            "  Sd        = 23.45 sin(A)                                   23.44978 degree\n"
            "\n"
            "Result      23.450 degree\n"
            "            report b, page 1 (the sun's times), column Sun's decl.ANG\n"
            "Source      Cooper (1969); Duffie and Beckman 4th ed. eq. 1.6.1a\n"
            "Angles      sin, cos, tan take degrees and arccos, arctan give degrees;\n"
            "            fnrad(x) = x 3.14159 / 180 and fndeg(x) = x 180 / 3.14159.\n");
}

// A long step stands on several lines, its value on the last; an input that comes from another
// day of the month says which.
TEST(WorkingText, TheMonthsSumWrapsItsStepAndDatesItsInputs) {
  const std::optional<Working> w = WorkingFor("monthly-total", testing::Delivered());
  ASSERT_TRUE(w);
  const std::string text = WorkingText(*w);
  EXPECT_NE(text.find("Working: Monthly E.T. radiation on the horizontal, month 6\n"),
            std::string::npos);
  EXPECT_NE(text.find("  H1           40.8546 MJ/m²    working daily-horizontal of 6/1, H0\n"),
            std::string::npos);
  // The page's own day needs no date.
  EXPECT_NE(text.find("  H21         41.47506 MJ/m²    working daily-horizontal, H0\n"),
            std::string::npos);
  EXPECT_NE(
      text.find("Steps\n"
                "  Hm        = H1 + H2 + H3 + H4 + H5 + H6 + H7 + H8 + H9\n"
                "              + H10 + H11 + H12 + H13 + H14 + H15 + H16\n"
                "              + H17 + H18 + H19 + H20 + H21 + H22 + H23\n"
                "              + H24 + H25 + H26 + H27 + H28 + H29 + H30      1239.387 MJ/m²\n"),
      std::string::npos);
}

// Every page of every case within the screen's width, less its margin.
TEST(WorkingText, EveryLineFitsTheScreen) {
  for (const testing::WorkingCase& c : testing::WorkingCases()) {
    for (const WorkingQuantity& q : ReportBQuantities()) {
      for (const WorkingLine& line : WorkingLines(*WorkingFor(q.id, c.params, c.month, c.day))) {
        int cells = 0;
        for (const char ch : line.text) cells += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        EXPECT_LE(cells, kWorkingWidth) << c.name << " " << q.id << ": " << line.text;
      }
    }
  }
}

}  // namespace
}  // namespace orb::zod
