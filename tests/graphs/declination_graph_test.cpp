#include "graphs/declination_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/day_number_notice.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::CellText;
using orb::testing::Lit;
using orb::testing::LitNear;
using orb::testing::Round;

// Draws graph c and runs its prompt over the keys typed so far; the script ends at the next
// key wait.
void DrawUntilTheWait(orb::testing::GraphsFixture& f) {
  EXPECT_THROW(DeclinationGraph(f.g), platform::ScriptEnded);
}

TEST(DeclinationGraph, TitleFormulaAxisTitleAndValueLabels) {
  orb::testing::GraphsFixture f;
  DrawUntilTheWait(f);
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_c");
  const std::vector<orb::testing::TextAt> texts = {
      {1, 12, "S o l a r    D e c l i n a t i o n,  LATITUDE, in degree"},
      {2, 12, "    Sd = 23.45 * SIN(fnrad(360 * (284 + xn) / 365))"},
      {20, 35, "Month"},
      {19, 7, "J     F"},
      {18, 1, "-24"},
      {15, 1, "-12"},
      {11, 1, "  0"},
      {8, 1, " 12"},
      {5, 1, " 24"},
      {22, 8, "Interpolation: enter date in <mm/dd> format, else to EXIT ? "},
  };
  orb::testing::ExpectTextsAt(f.screen(), texts);
  // Nothing else at the left of the value rows.
  for (int row = 3; row <= 18; ++row) {
    if (row != 5 && row != 8 && row != 11 && row != 15 && row != 18) {
      EXPECT_EQ(CellText(f.screen(), row, 1, 3), "   ") << "row " << row;
    }
  }
}

// Pixels of the curve: 23.45 sin(360 (284 + n) / 365 degrees) on the window -20..380 by
// -49..36, whose corners are the centres of the corner pixels.
struct CurvePixel {
  int n;
  int colour_x, colour_y;  // 640 x 350
  int mono_x, mono_y;      // 720 x 348
};

TEST(DeclinationGraph, CurveFollowsTheDeclination) {
  const CurvePixel pixels[] = {
      {15, 56, 235, 63, 234},  {45, 104, 204, 117, 203},  {120, 224, 88, 252, 87},
      {200, 351, 62, 395, 62}, {300, 511, 204, 575, 203}, {340, 575, 241, 647, 240},
  };
  for (const bool mono : {false, true}) {
    orb::testing::GraphsFixture f(mono ? orb::testing::TestMachine::Mono() : platform::Bios{});
    DrawUntilTheWait(f);
    const auto& s = f.screen();
    for (const CurvePixel& p : pixels) {
      const int x = mono ? p.mono_x : p.colour_x;
      const int y = mono ? p.mono_y : p.colour_y;
      EXPECT_TRUE(LitNear(s, x, y)) << (mono ? "mono" : "colour") << " day " << p.n;
      for (const int off : {-4, -3, 3, 4}) {
        EXPECT_FALSE(Lit(s, x, y + off)) << (mono ? "mono" : "colour") << " day " << p.n;
      }
    }
  }
}

struct DateCase {
  const char* typed;
  const char* notice_key;  // the key that ends the date-error notice, or null
  const char* result;      // row 23 when the prompt asks again
};

TEST(DeclinationGraph, ResultLinesOfTheTypedDates) {
  const DateCase cases[] = {
      {"3/21", nullptr, "Date:  3/21 , J.day:  80 , Solar Declination =  -0.4038 °"},
      {"6/21", nullptr, "Date:  6/21 , J.day: 172 , Solar Declination =  23.4498 °"},
      {"2/29", nullptr, "Date:  2/29 , J.day:  60 , Solar Declination =  -8.2938 °"},
      {"13/1", nullptr, ""},
      {"2/30", nullptr, program::kNoSuchDay},  // the notice, waiting for its key
      {"2/30", "x", ""},
  };
  for (const DateCase& c : cases) {
    orb::testing::GraphsFixture f;
    f.t.keys.TypeText(c.typed);
    if (c.notice_key != nullptr) f.t.keys.Type(c.notice_key);
    DrawUntilTheWait(f);
    const std::string result = c.result;
    const int length = static_cast<int>(platform::Cp437(result).size());
    EXPECT_EQ(CellText(f.screen(), 23, 1, 7 + length), std::string(7, ' ') + result) << c.typed;
    if (result != program::kNoSuchDay) {  // asked again, the typed text gone
      EXPECT_EQ(CellText(f.screen(), 23, 8 + length, 73 - length), std::string(73 - length, ' '))
          << c.typed;
      EXPECT_EQ(
          CellText(f.screen(), 22, 8, 73),
          "Interpolation: enter date in <mm/dd> format, else to EXIT ? " + std::string(13, ' '))
          << c.typed;
    }
  }
}

// An accepted date gets a line up from the bottom edge to the curve and across to the axis.
TEST(DeclinationGraph, AnAcceptedDateIsMarkedOnTheCurve) {
  orb::testing::GraphsFixture plain;
  DrawUntilTheWait(plain);
  orb::testing::GraphsFixture marked;
  marked.t.keys.TypeText("6/21");
  DrawUntilTheWait(marked);
  const auto& s = marked.screen();
  const int x = Round(s.PixelX(172));
  for (const float declination : {-20.0f, -6.0f, 10.0f, 20.0f}) {
    const int y = Round(s.PixelY(declination));
    EXPECT_TRUE(Lit(s, x, y)) << declination;
    EXPECT_FALSE(Lit(plain.screen(), x, y)) << declination;
  }
  const int y = Round(s.PixelY(23.4498f));
  for (const float day : {10.0f, 60.0f, 120.0f}) {
    EXPECT_TRUE(Lit(s, Round(s.PixelX(day)), y)) << day;
    EXPECT_FALSE(Lit(plain.screen(), Round(s.PixelX(day)), y)) << day;
  }
  EXPECT_FALSE(Lit(s, Round(s.PixelX(200)), y));  // not past the date
}

TEST(DeclinationGraph, ATextWithoutASlashEndsTheGraph) {
  orb::testing::GraphsFixture f;
  f.t.keys.TypeText("6/21");
  f.t.keys.TypeText("end");
  DeclinationGraph(f.g);
  EXPECT_EQ(f.t.machine.screen_mode(), 0);
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
}

}  // namespace
}  // namespace orb::graphs
