#include "graphs/equation_of_time_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "program/day_number_notice.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::CellText;
using orb::testing::Lit;
using orb::testing::LitNear;
using orb::testing::Round;

// Draws graph d's year screen and runs its prompt over the keys typed so far; the script ends
// at the next key wait.
void DrawUntilTheWait(orb::testing::GraphsFixture& f) {
  EXPECT_THROW(EquationOfTimeGraph(f.g), platform::ScriptEnded);
}

TEST(EquationOfTimeGraph, FormulaTitlesAxisTitleAndValueLabels) {
  orb::testing::GraphsFixture f;
  DrawUntilTheWait(f);
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_d");
  const std::vector<orb::testing::TextAt> texts = {
      {1, 15, "EofT = 9.87 * SIN(2 * B) - 7.53 * COS(B) - 1.5 * SIN(B)"},
      {2, 15, "        where,  B = fnrad(360 * (n-81) / 364)"},
      {4, 8, "Equation of TIME (EofT),                     in min"},
      {5, 8, "Total time offset = EofT + 4 * (Lst - Lloc), in min"},
      {20, 35, "Month"},
      {19, 67, "N     D"},
      {16, 1, "-15"},
      {14, 1, "-10"},
      {12, 1, " -5"},
      {10, 1, "  0"},
      {8, 1, "  5"},
      {6, 1, " 10"},
      {4, 1, " 15"},
      {22, 8, "Interpolation: enter date in <mm/dd> format, else to EXIT ? "},
  };
  orb::testing::ExpectTextsAt(f.screen(), texts);
  for (const int row : {3, 5, 7, 9, 11, 13, 15, 17, 18}) {
    EXPECT_EQ(CellText(f.screen(), row, 1, 3), "   ") << "row " << row;
  }
}

// Pixels of both curves on the window -20..380 by -40..26, whose corners are the centres of
// the corner pixels: EofT = 9.87 sin 2B - 7.53 cos B - 1.5 sin B, B = 360 (n - 81) / 364
// degrees, and at the delivered site (Lst 75, Lloc 74.5) the total offset EofT + 2.
struct CurvePixel {
  int n;
  int colour_x, colour_EofT, colour_total;  // 640 x 350
  int mono_x, mono_EofT, mono_total;        // 720 x 348
};

TEST(EquationOfTimeGraph, CurvesOfTheEquationOfTimeAndTheTotalOffset) {
  const CurvePixel pixels[] = {
      {15, 56, 187, 176, 63, 186, 175},    {44, 102, 215, 204, 115, 213, 203},
      {150, 272, 124, 113, 306, 123, 112}, {200, 351, 169, 158, 395, 168, 157},
      {260, 447, 104, 93, 503, 103, 92},   {303, 516, 50, 40, 581, 50, 40},
      {340, 575, 96, 85, 647, 95, 85},
  };
  for (const bool mono : {false, true}) {
    orb::testing::GraphsFixture f(mono ? orb::testing::TestMachine::Mono() : platform::Bios{});
    DrawUntilTheWait(f);
    const auto& s = f.screen();
    for (const CurvePixel& p : pixels) {
      const int x = mono ? p.mono_x : p.colour_x;
      for (const int y :
           {mono ? p.mono_EofT : p.colour_EofT, mono ? p.mono_total : p.colour_total}) {
        EXPECT_TRUE(LitNear(s, x, y)) << (mono ? "mono" : "colour") << " day " << p.n << " y " << y;
        for (const int off : {-4, 4}) {
          EXPECT_FALSE(Lit(s, x, y + off))
              << (mono ? "mono" : "colour") << " day " << p.n << " y " << y + off;
        }
      }
    }
  }
}

struct DateCase {
  const char* typed;
  const char* notice_key;  // the key that ends the date-error notice, or null
  const char* row23;       // when the prompt asks again
  const char* row24;
};

TEST(EquationOfTimeGraph, ResultLinesOfTheTypedDates) {
  const DateCase cases[] = {
      {"6/21", nullptr, "Date:  6/21 , J.day: 172 , Equation of Time =  -1.50 mins",
       "                           Total offset     =   0.50 mins"},
      {"11/3", nullptr, "Date: 11/ 3 , J.day: 307 , Equation of Time =  16.35 mins",
       "                           Total offset     =  18.35 mins"},
      {"13/1", nullptr, "", ""},
      {"2/30", nullptr, program::kNoSuchDay, ""},  // the notice, waiting for its key
      {"2/30", "x", "", ""},
  };
  for (const DateCase& c : cases) {
    orb::testing::GraphsFixture f;
    f.t.keys.TypeText(c.typed);
    if (c.notice_key != nullptr) f.t.keys.Type(c.notice_key);
    DrawUntilTheWait(f);
    const std::string row23 = c.row23, row24 = c.row24;
    EXPECT_EQ(CellText(f.screen(), 23, 1, 7 + static_cast<int>(row23.size())),
              std::string(7, ' ') + row23)
        << c.typed;
    if (row23 == program::kNoSuchDay) continue;
    EXPECT_EQ(CellText(f.screen(), 24, 1, 80),
              std::string(7, ' ') + row24 + std::string(73 - row24.size(), ' '))
        << c.typed;
    EXPECT_EQ(CellText(f.screen(), 22, 8, 73),
              "Interpolation: enter date in <mm/dd> format, else to EXIT ? " + std::string(13, ' '))
        << c.typed;
  }
}

// An accepted date gets lines up from the bottom edge to both curves and across to the axis.
TEST(EquationOfTimeGraph, AnAcceptedDateIsMarkedOnBothCurves) {
  orb::testing::GraphsFixture plain;
  DrawUntilTheWait(plain);
  orb::testing::GraphsFixture marked;
  marked.t.keys.TypeText("6/21");
  DrawUntilTheWait(marked);
  const auto& s = marked.screen();
  const int x = Round(s.PixelX(172));
  for (const float minutes : {-18.0f, -10.0f, -3.0f}) {
    const int y = Round(s.PixelY(minutes));
    EXPECT_TRUE(Lit(s, x, y)) << minutes;
    EXPECT_FALSE(Lit(plain.screen(), x, y)) << minutes;
  }
  for (const float minutes : {-1.5f, 0.5f}) {  // EofT and the total offset on 6/21
    const int y = Round(s.PixelY(minutes));
    for (const float day : {10.0f, 60.0f, 140.0f}) {
      EXPECT_TRUE(Lit(s, Round(s.PixelX(day)), y)) << minutes << " on day " << day;
      EXPECT_FALSE(Lit(plain.screen(), Round(s.PixelX(day)), y)) << minutes << " on day " << day;
    }
  }
}

TEST(EquationOfTimeGraph, ATextWithoutASlashGoesOnToTheAnalemma) {
  orb::testing::GraphsFixture f;
  f.t.keys.TypeText("6/21");
  f.t.keys.TypeText("end");
  DrawUntilTheWait(f);  // the analemma's key wait
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_d_analemma");
  EXPECT_EQ(f.t.machine.screen_mode(), platform::graphics_mode::kEga640);
  // A fresh screen: the year screen's texts are gone.
  EXPECT_EQ(CellText(f.screen(), 1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(CellText(f.screen(), 23, 1, 80), std::string(80, ' '));

  orb::testing::GraphsFixture ended;
  ended.t.keys.TypeText("end");
  ended.t.keys.Type("x");
  EquationOfTimeGraph(ended.g);
  EXPECT_EQ(ended.t.machine.screen_mode(), 0);
  EXPECT_EQ(ended.t.keys.keys_left(), 0u);
}

}  // namespace
}  // namespace orb::graphs
