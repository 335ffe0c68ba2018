#include "zod/year_error_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphs/graph_frame.h"
#include "platform/cp437.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/support/test_machine.h"
#include "tests/zod/year_error_site.h"
#include "ui/display_values.h"

namespace orb::zod {
namespace {

using orb::testing::CellText;
using orb::testing::Round;

struct GraphRun {
  explicit GraphRun(YearGraph graph, float lat = 40.5f, platform::Bios bios = {})
      : t(bios), ui(t.machine), site(testing::SiteAtLatitude(lat)), days(YearErrors(2026, site)) {
    ui::ScreenSetup(t.machine, ui.display);
    graphs::EnterGraphMode(ui, "zod_year");
    DrawYearErrorGraph(ui, graph, days, 2026, site);
  }
  platform::GraphicsScreen& s() { return t.machine.graphics; }
  const YearErrorDay& Day(int month, int day) const {
    for (const YearErrorDay& d : days) {
      if (d.month == month && d.day == day) return d;
    }
    return days.front();
  }
  // The pixel of a source's error on a date in the window the graph left (its last panel's).
  std::pair<int, int> PixelAt(const YearErrorDay& d, ErrorQuantity q, ErrorSource source) {
    const float e = static_cast<float>(*ErrorOf(d, q, source));
    return {Round(s().PixelX(d.position)), Round(s().PixelY(e))};
  }
  orb::testing::TestMachine t;
  ui::Ui ui;
  model::WorkingCopies site;
  std::vector<YearErrorDay> days;
};

// A pixel of colour within a pixel of (x, y) up or down.
bool InkNear(const platform::GraphicsScreen& s, int x, int y, int colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    if (s.Pixel(x, y + dy) == colour) return true;
  }
  return false;
}

struct ScaleCase {
  double lowest, highest;
  ValueScale expected;
};

TEST(RoundScale, FewestRoundIntervalsHoldingTheDataAndZero) {
  const ScaleCase cases[] = {
      {-0.910, 0.519, {-1.0f, 1.0f, 0.5f}},  // the declination errors of 2026
      {-1.055, 0.931, {-2.0f, 1.0f, 1.0f}},  // the equation of time's
      {2.318, 4.766, {0.0f, 6.0f, 2.0f}},    // sunrise at the equator: 0 is held
      {12.3, 69.4, {0.0f, 80.0f, 20.0f}},    // at 70 degrees north
      {-0.004, 0.003, {-0.004f, 0.004f, 0.002f}},
      {0.0, 0.0, {-1.0f, 1.0f, 0.5f}},  // nothing to hold
  };
  for (const ScaleCase& c : cases) {
    const ValueScale scale = RoundScale(c.lowest, c.highest);
    EXPECT_FLOAT_EQ(scale.bottom, c.expected.bottom) << c.lowest << ".." << c.highest;
    EXPECT_FLOAT_EQ(scale.top, c.expected.top) << c.lowest << ".." << c.highest;
    EXPECT_FLOAT_EQ(scale.step, c.expected.step) << c.lowest << ".." << c.highest;
    EXPECT_LE(scale.bottom, c.lowest);
    EXPECT_GE(scale.top, c.highest);
  }
}

TEST(YearErrorGraph, TitlesScaleAndTheLargestErrors) {
  GraphRun run(YearGraph::kDeclination);
  orb::testing::ExpectTextsAt(
      run.s(), {
                   {1, 7, "Declination over 2026: the package and Spencer minus the precise sun"},
                   {3, 6, "degree"},
                   {4, 1, " 1.0"},
                   {11, 1, " 0.0"},
                   {18, 1, "-1.0"},
                   {19, 7, "J     F"},
                   {20, 35, "Month"},
                   // Cooper's sine runs behind the sun in early March and early October.
                   {21, 8, "package: largest error -0.910 ° on 03/06"},
                   {22, 8, "Spencer: largest error  0.519 ° on 09/24"},
               });
  // The lines' dates are those of the days' largest errors.
  const auto package =
      FindLargestError(run.days, ErrorQuantity::kDeclination, ErrorSource::kPackage);
  ASSERT_TRUE(package);
  EXPECT_EQ(run.days[package->index].month, 3);
  EXPECT_EQ(run.days[package->index].day, 6);
}

// The curves lie where the window puts each day's error: the package's solid in its colour,
// Spencer's in its own, on the dates of their largest errors and on a day between.
TEST(YearErrorGraph, CurvesWhereTheMappingPutsTheErrors) {
  for (const YearGraph graph : {YearGraph::kDeclination, YearGraph::kEquationOfTime}) {
    GraphRun run(graph);
    const ErrorQuantity q = PanelsOf(graph).front().quantity;
    for (const auto& [month, day] : {std::pair{3, 6}, {7, 14}, {12, 4}}) {
      const auto [x, y] = run.PixelAt(run.Day(month, day), q, ErrorSource::kPackage);
      EXPECT_TRUE(InkNear(run.s(), x, y, kPackageColour)) << month << "/" << day;
      EXPECT_NE(run.s().Pixel(x, y + 6), kPackageColour) << month << "/" << day;
    }
  }
}

// Spencer's dashes run on from day to day: about half of its curve is lit, where the package's
// is lit throughout, so the two are told apart on the monochrome adapter, which draws both in
// its one colour.
TEST(YearErrorGraph, SpencersDashedCurveOnTheMonochromeAdapter) {
  GraphRun run(YearGraph::kDeclination, 40.5f, orb::testing::TestMachine::Mono());
  EXPECT_EQ(run.s().width(), platform::kMonoWidth);
  int spencer_lit = 0, package_lit = 0, days = 0;
  for (const YearErrorDay& d : run.days) {
    if (d.xn < 100 || d.xn > 220) continue;  // where the two curves lie apart
    const auto [sx, sy] = run.PixelAt(d, ErrorQuantity::kDeclination, ErrorSource::kSpencer);
    const auto [px, py] = run.PixelAt(d, ErrorQuantity::kDeclination, ErrorSource::kPackage);
    if (std::abs(sy - py) < 4) continue;
    ++days;
    spencer_lit += InkNear(run.s(), sx, sy, 1);
    package_lit += InkNear(run.s(), px, py, 1);
  }
  ASSERT_GT(days, 30);
  EXPECT_EQ(package_lit, days);
  EXPECT_GT(spencer_lit, days / 4);
  EXPECT_LT(spencer_lit, days * 3 / 4);
}

// Beyond the polar circle the weeks without a sunrise leave the sunrise and sunset curves
// open; the largest errors come from the days that have one.
TEST(YearErrorGraph, APolarSiteLeavesGapsWithoutSunrise) {
  GraphRun run(YearGraph::kSunriseSunset, 70.0f);
  const platform::GraphicsScreen& s = run.s();
  for (const auto& [month, day] : {std::pair{6, 21}, {12, 21}}) {
    const int x = Round(s.PixelX(run.Day(month, day).position));
    // Inside both boxes, their frames and the zero lines aside.
    for (int y = Round(RowMiddle(4)) + 2; y < Round(RowMiddle(18)) - 1; ++y) {
      EXPECT_NE(s.Pixel(x, y), kPackageColour) << month << "/" << day << " row " << y;
      EXPECT_NE(s.Pixel(x, y), kSpencerColour) << month << "/" << day << " row " << y;
    }
  }
  EXPECT_EQ(CellText(s, 21, 8, 51), "package, sunrise: largest error  69.42 min on 07/27");
  // The sunset panel is the last one drawn; its curve lies where its window puts it.
  const auto [x, y] = run.PixelAt(run.Day(9, 1), ErrorQuantity::kSunset, ErrorSource::kPackage);
  EXPECT_TRUE(InkNear(s, x, y, kPackageColour));
}

TEST(YearErrorGraph, AtThePoleNoSunriseAllYear) {
  GraphRun run(YearGraph::kSunriseSunset, 90.0f);
  EXPECT_EQ(CellText(run.s(), 21, 8, 37), "package, sunrise: no sunrise all year");
  EXPECT_EQ(CellText(run.s(), 24, 8, 35), "Spencer, sunset: no sunset all year");
}

TEST(YearGraphNames, EveryGraphByItsName) {
  for (const YearGraphEntry& e : YearGraphEntries()) {
    EXPECT_EQ(YearGraphNamed(e.name), e.graph) << e.name;
    EXPECT_STREQ(EntryOf(e.graph).name, e.name);
  }
  EXPECT_FALSE(YearGraphNamed("Declination"));
  EXPECT_FALSE(YearGraphNamed(""));
}

}  // namespace
}  // namespace orb::zod
