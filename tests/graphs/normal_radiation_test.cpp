#include "graphs/normal_radiation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::CellText;
using orb::testing::Lit;
using orb::testing::LitNear;
using orb::testing::Round;

// Graph e drawn, the dates typed at its prompt read off, and left with "end".
struct NormalRadiationTest : ::testing::Test {
  void Draw(std::initializer_list<const char*> dates = {}) {
    for (const char* date : dates) f.t.keys.TypeText(date);
    f.t.keys.TypeText("end");
    NormalRadiationGraph(f.g);
  }
  int Px(float day) { return Round(f.screen().PixelX(day)); }
  int Py(float value) { return Round(f.screen().PixelY(value)); }
  // Whether the curve or a line lights the pixel of (day, value) or one of its vertical
  // neighbours (a steep stretch of a line may pass a row off the value).
  bool Near(float day, float value) { return LitNear(f.screen(), Px(day), Py(value)); }
  orb::testing::GraphsFixture f;
};

TEST_F(NormalRadiationTest, TextsAndValueLabels) {
  Draw();
  const auto& s = f.screen();
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_e");
  EXPECT_EQ(f.t.machine.screen_mode(), 0);
  EXPECT_EQ(CellText(s, 3, 15, 53), "E.T. Solar radiation on a plane NORMAL to the sun ray");
  EXPECT_EQ(CellText(s, 4, 15, 53), "GGsc = 1353 * (1 + .033 * COS(fnrad(xn * 360 / 365)))");
  EXPECT_EQ(CellText(s, 9, 28, 26), "Solar constant : 1353 W/m²");
  EXPECT_EQ(CellText(s, 20, 34, 7), " Month ");
  EXPECT_EQ(CellText(s, 19, 7, 1), "J");
  // The value labels, each with a blank after it.
  orb::testing::ExpectTextsAt(
      s, {{18, 1, "1270 "}, {14, 1, "1310 "}, {10, 1, "1350 "}, {6, 1, "1390 "}, {2, 1, "1430 "}});
  // The value ticks, 5 days long from the box's left edge, and the solar-constant line.
  for (const float v : {1310.0f, 1390.0f}) {
    EXPECT_TRUE(Lit(s, Px(5), Py(v))) << v;
    EXPECT_FALSE(Lit(s, Px(9), Py(v))) << v;
  }
  for (const float day : {20.0f, 180.0f, 340.0f}) EXPECT_TRUE(Lit(s, Px(day), Py(1353))) << day;
}

// Isc(n) = 1353 + 44.649 cos(360 n / 365) W/m², in double precision.
TEST_F(NormalRadiationTest, CurveThroughTheDaysValues) {
  Draw();
  struct Point {
    float day, Isc;
  };
  for (const Point& p :
       {Point{2, 1397.62f}, Point{45, 1384.91f}, Point{135, 1322.46f}, Point{182, 1308.35f},
        Point{228, 1321.36f}, Point{320, 1384.91f}, Point{364, 1397.62f}}) {
    EXPECT_TRUE(Near(p.day, p.Isc)) << p.day;
    EXPECT_FALSE(Near(p.day, p.Isc + 6)) << p.day;
    EXPECT_FALSE(Near(p.day, p.Isc - 6)) << p.day;
  }
}

// The curve meets the solar-constant line near days 91 and 274, above it in winter and below it
// in summer.
TEST_F(NormalRadiationTest, CrossesTheSolarConstantNearDays91And274) {
  Draw();
  const auto& s = f.screen();
  const int line = Py(1353);
  for (const float day : {91.0f, 274.0f}) EXPECT_TRUE(Near(day, 1353)) << day;
  struct Side {
    float day;
    bool above;
  };
  for (const Side& c : {Side{75, true}, Side{107, false}, Side{258, false}, Side{290, true}}) {
    int lit_row = -1;
    for (int y = Py(1380); y < Py(1326) && lit_row < 0; ++y) {
      if (std::abs(y - line) > 1 && Lit(s, Px(c.day), y)) lit_row = y;
    }
    ASSERT_GE(lit_row, 0) << c.day;
    EXPECT_EQ(lit_row < line, c.above) << c.day;
  }
}

TEST_F(NormalRadiationTest, ADateReadOffTheCurve) {
  Draw({"6/21", "2/29"});
  const auto& s = f.screen();
  // The last date's line stays; row 23 was blanked for it.
  EXPECT_EQ(
      CellText(s, 23, 1, 80),
      "       Date:  2/29 , J.day:  60 , Solar Radiant =  1375.88 W/m²" + std::string(17, ' '));
  // Up from the box's bottom at the day, across to the left edge at the value.
  for (const auto& [day, Isc] : {std::pair{172.0f, 1309.08f}, std::pair{60.0f, 1375.88f}}) {
    EXPECT_TRUE(Lit(s, Px(day), Py(1290))) << day;
    EXPECT_TRUE(Lit(s, Px(day), Py(Isc + 0.5f * (1270 - Isc)))) << day;
    EXPECT_TRUE(Near(day / 2, Isc)) << day;
  }
}

}  // namespace
}  // namespace orb::graphs
