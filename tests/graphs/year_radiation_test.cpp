#include "graphs/year_radiation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphs/graph_frame.h"
#include "graphs/year_radiation_frame.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/graphs/year_graph_items.h"

namespace orb::graphs {
namespace {

using model::Plane;
using orb::testing::CellText;
using orb::testing::Lit;
using orb::testing::LitNear;
using orb::testing::Round;

struct YearGraphFixture {
  explicit YearGraphFixture(int GraphNo) { f.g.GraphNo = GraphNo; }
  int Px(float day) { return Round(f.screen().PixelX(day)); }
  int Py(float value) { return Round(f.screen().PixelY(value)); }
  // Whether a curve or line lights the pixel of (day, value) or a vertical neighbour.
  bool Near(float day, float value) { return LitNear(f.screen(), Px(day), Py(value)); }
  // Scripted keys reach the program at its polls too: this lets `polls` polls find nothing
  // (each empty delivery takes two), so that what is typed next comes after them.
  void PassPolls(int polls) {
    for (int k = 0; k < (polls + 1) / 2; ++k) f.t.keys.TypeAhead({});
  }
  orb::testing::GraphsFixture f;
};

// Daily totals at 40.5 N on a 45 degree plane, MJ/m², by the graph's formulas in double
// precision (pi exact).
struct SiteDay {
  float day, horizontal, vertical, tilted;
};
constexpr SiteDay kSiteDays[] = {
    {45, 19.60f, 32.81f, 37.06f},  {80, 28.21f, 24.63f, 37.36f},  {135, 39.25f, 10.17f, 32.89f},
    {172, 41.48f, 7.17f, 31.18f},  {228, 36.06f, 13.76f, 34.20f}, {266, 27.50f, 24.83f, 37.00f},
    {310, 17.33f, 33.71f, 36.09f}, {355, 13.07f, 35.11f, 34.07f},
};

struct SiteGraphTest : YearGraphFixture, ::testing::Test {
  SiteGraphTest() : YearGraphFixture(kSiteYearGraph) {}
  // The three curves polled for a key day by day, then the dates at the prompt.
  void Draw(std::initializer_list<const char*> dates = {}) {
    PassPolls(3 * 365);
    for (const char* date : dates) f.t.keys.TypeText(date);
    f.t.keys.TypeText("end");
    SiteYearRadiationGraph(f.g);
  }
};

TEST_F(SiteGraphTest, HeaderLegendAndValueLabels) {
  Draw();
  const auto& s = f.screen();
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_f");
  EXPECT_EQ(f.t.machine.screen_mode(), 0);
  EXPECT_EQ(CellText(s, 1, 1, 80),
            "E.T. Solar radiation (MJ/m²-day) on HORI/VERTI/TILTED plane at  40.5°latitude   ");
  EXPECT_EQ(CellText(s, 4, 11, 5), "Hori.");
  EXPECT_EQ(CellText(s, 4, 36, 6), "Verti.");
  EXPECT_EQ(CellText(s, 4, 60, 12), "Tilted 45.0°");
  EXPECT_EQ(CellText(s, 20, 34, 11), " M o n t h ");
  EXPECT_EQ(CellText(s, 19, 73, 1), "D");
  // The value labels, each with a blank after it.
  orb::testing::ExpectTextsAt(s, {{18, 1, "  0 "},
                                  {15, 1, " 10 "},
                                  {12, 1, " 20 "},
                                  {9, 1, " 30 "},
                                  {7, 1, " 40 "},
                                  {4, 1, " 50 "}});
  for (const float v : {10.0f, 20.0f, 30.0f, 40.0f}) {
    EXPECT_TRUE(Lit(s, Px(5), Py(v))) << v;
    EXPECT_FALSE(Lit(s, Px(9), Py(v))) << v;
  }
  // The legend's sample lines, the vertical one with its ticks.
  for (const float day : {40.0f, 170.0f, 300.0f}) EXPECT_TRUE(Lit(s, Px(day), Py(45))) << day;
  EXPECT_TRUE(Lit(s, Px(171), Py(45) - 1));
  EXPECT_FALSE(Lit(s, Px(176), Py(45) - 1));
}

TEST_F(SiteGraphTest, CurvesThroughTheDailyTotals) {
  Draw();
  for (const SiteDay& d : kSiteDays) {
    EXPECT_TRUE(Near(d.day, d.horizontal)) << d.day;
    EXPECT_TRUE(Near(d.day, d.vertical)) << d.day;
    EXPECT_TRUE(Near(d.day, d.tilted)) << d.day;
  }
  // In summer the vertical plane gets least; nothing is drawn between the curves.
  for (const float v : {15.0f, 20.0f, 25.0f}) EXPECT_FALSE(Near(172, v)) << v;
}

TEST_F(SiteGraphTest, ADateReadOffTheTiltedCurve) {
  Draw({"6/21"});
  const auto& s = f.screen();
  EXPECT_EQ(CellText(s, 23, 1, 80),
            "     Date:  6/21 , J.day: 172 , Solar Radiant (on Tilted surface) =  31.18 MJ/m²");
  EXPECT_TRUE(Lit(s, Px(172), Py(20)));  // up from the axis at the day
  EXPECT_TRUE(Near(80, 31.18f));         // across to the left edge at the value
  EXPECT_TRUE(Near(20, 31.18f));
}

// At 33.9 S the vertical and tilted planes face north: their curves are the south-facing
// planes' at 33.9 N on days of the opposite declination, with the day's own Gsc, by
// docs/reference_values.py.
TEST_F(SiteGraphTest, SouthOfTheEquatorThePlanesFaceNorth) {
  f.SetSite(-33.9f, 6, 21);
  Draw({"12/21"});
  constexpr SiteDay kSydneyDays[] = {
      {45, 38.99f, 10.31f, 33.65f},  {135, 19.07f, 31.73f, 35.92f}, {172, 16.04f, 32.78f, 34.52f},
      {228, 22.31f, 29.35f, 36.53f}, {355, 43.90f, 3.99f, 30.09f},
  };
  for (const SiteDay& d : kSydneyDays) {
    EXPECT_TRUE(Near(d.day, d.horizontal)) << d.day;
    EXPECT_TRUE(Near(d.day, d.vertical)) << d.day;
    EXPECT_TRUE(Near(d.day, d.tilted)) << d.day;
  }
  EXPECT_EQ(CellText(f.screen(), 23, 1, 80),
            "     Date: 12/21 , J.day: 355 , Solar Radiant (on Tilted surface) =  30.09 MJ/m²");
}

// One curve drawn on the frame, with or without a marker.
std::vector<uint8_t> CurvePixels(bool ticks, bool circles) {
  YearGraphFixture y(kSiteYearGraph);
  EnterGraphMode(y.f.g.ui, "graph_f");
  DrawYearFrame(y.f.g);
  const YearCurve curve{Plane::Vertical, 40.5f, 15, ticks, circles};
  EXPECT_TRUE(DrawYearCurves(y.f.g, std::span(&curve, 1)));
  return y.f.screen().pixels();
}

// Ticks and circles mark every tenth day and nothing else.
TEST(YearCurves, MarkersOnEveryTenthDay) {
  const std::vector<uint8_t> plain = CurvePixels(false, false);
  YearGraphFixture probe(kSiteYearGraph);
  probe.f.screen().Window(-20.0f, -26.0f, 380.0f, 60.0f);
  const int width = probe.f.screen().width();
  for (const auto& [ticks, circles] : {std::pair{true, false}, std::pair{false, true}}) {
    const std::vector<uint8_t> marked = CurvePixels(ticks, circles);
    std::vector<bool> changed(width, false);
    for (size_t i = 0; i < plain.size(); ++i) {
      if (plain[i] != marked[i]) changed[i % width] = true;
    }
    // Within a circle's radius (2 pixels) of a tenth day, and at every tenth day.
    const auto near_tenth_day = [&](int x) {
      for (int day = 10; day <= 360; day += 10) {
        if (std::abs(x - probe.Px(static_cast<float>(day))) <= 2) return true;
      }
      return false;
    };
    for (int x = 0; x < width; ++x) {
      EXPECT_TRUE(!changed[x] || near_tenth_day(x)) << "column " << x;
    }
    for (int day = 10; day <= 360; day += 10) {
      bool marked_here = false;
      for (int dx = -2; dx <= 2; ++dx) marked_here = marked_here || changed[probe.Px(day) + dx];
      EXPECT_TRUE(marked_here) << "day " << day << (ticks ? " ticks" : " circles");
    }
  }
}

// A key pressed while the curves are drawn ends the graph at once: no prompt, no wait (the
// script has no key for one), the key taken, back in text mode.
TEST_F(SiteGraphTest, AKeyWhileDrawingEndsTheGraphAtOnce) {
  PassPolls(365 + 99);  // the key comes on day 100 of the vertical curve
  f.t.keys.Type("x");
  SiteYearRadiationGraph(f.g);
  EXPECT_EQ(f.t.machine.screen_mode(), 0);
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
  EXPECT_TRUE(f.t.machine.keyboard.empty());
  const auto& s = f.screen();
  EXPECT_EQ(CellText(s, 22, 1, 80), std::string(80, ' '));
  for (const SiteDay& d : kSiteDays) {
    EXPECT_TRUE(Near(d.day, d.horizontal)) << d.day;
    EXPECT_EQ(Near(d.day, d.vertical), d.day < 100) << d.day;
    EXPECT_FALSE(Near(d.day, d.tilted)) << d.day;
  }
}

}  // namespace
}  // namespace orb::graphs
