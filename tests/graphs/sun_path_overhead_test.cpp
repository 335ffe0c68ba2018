#include "graphs/sun_path_overhead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphs/sun_path_day.h"
#include "model/conversions.h"
#include "program/day_number_notice.h"
#include "runtime/format_template.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::CellText;
using orb::testing::Lit;
using orb::testing::Round;

// The window of the graph: x and y from -2000 to 2000 on the whole screen, its corners on
// the centres of the corner pixels.
float ExpectedPixelX(const platform::GraphicsScreen& s, float x) {
  return (x + 2000.0f) / 4000.0f * static_cast<float>(s.width() - 1);
}
float ExpectedPixelY(const platform::GraphicsScreen& s, float y) {
  return (2000.0f - y) / 4000.0f * static_cast<float>(s.height() - 1);
}

// Draws graph a and stops while it waits for its key.
void DrawUntilTheWait(orb::testing::GraphsFixture& f) {
  EXPECT_THROW(SunPathOverhead(f.g), platform::ScriptEnded);
}

// The paths crossing the side view at height y: runs of lit pixels on that row between the
// two ends of the horizon line, runs less than 4 pixels apart counted as one (a path's hour
// marks sit on it). The sky's half circle crosses twice.
int RunsAcross(const platform::GraphicsScreen& s, float y) {
  const int py = Round(ExpectedPixelY(s, y));
  int runs = 0;
  int gap = 99;
  for (int px = Round(ExpectedPixelX(s, -1800)); px <= Round(ExpectedPixelX(s, -200)); ++px) {
    if (Lit(s, px, py)) {
      if (gap > 3) ++runs;
      gap = 0;
    } else {
      ++gap;
    }
  }
  return runs;
}

TEST(SunPathOverhead, FrameHourTableAndInfoBoxAtTheDefaultSite) {
  orb::testing::GraphsFixture f;  // 40.5 N, 74.5 W, 6/21
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  EXPECT_EQ(f.t.machine.screen_mode(), platform::graphics_mode::kEga640);
  EXPECT_EQ(CellText(s, 1, 2, 4), "East");
  EXPECT_EQ(CellText(s, 1, 32, 8), "sideview");
  EXPECT_EQ(CellText(s, 14, 2, 8), "Overhead");
  EXPECT_EQ(CellText(s, 14, 36, 4), "View");
  EXPECT_EQ(CellText(s, 8, 1, 38), " S" + std::string(35, ' ') + "N");
  EXPECT_EQ(CellText(s, 19, 1, 38), " S" + std::string(35, ' ') + "N");
  EXPECT_EQ(CellText(s, 9, 10, 22), "12/21    3/21    6/21 ");
  EXPECT_EQ(CellText(s, 10, 19, 4), "9/21");

  // The current date's morning points, sunrise at 4:32, and the first afternoon point.
  EXPECT_EQ(CellText(s, 1, 43, 19), "╔═══════╦═════════╗");
  EXPECT_EQ(CellText(s, 2, 43, 19), "║ Local ║ Solar   ║");
  EXPECT_EQ(CellText(s, 3, 43, 19), "║ time  ║ azimuth ║");
  EXPECT_EQ(CellText(s, 4, 43, 19), "╠═══════╬═════════╣");
  EXPECT_EQ(CellText(s, 5, 43, 19), "║  4:32 ║ -121.64°║");
  EXPECT_EQ(CellText(s, 6, 43, 19), "║  5: 0 ║ -117.19°║");
  EXPECT_EQ(CellText(s, 12, 43, 10), "║ 11: 0 ║ ");
  EXPECT_EQ(CellText(s, 13, 43, 10), "║ 12: 0 ║ ");
  EXPECT_EQ(CellText(s, 14, 43, 19), "╚═══════╩═════════╝");

  const char* const info[] = {"┌─────────────────┐", "│ Lati. :  40.50° │", "│ Long. :  74.50° │",
                              "├─────────────────┤", "│ Date   :  6/21  │", "│ J.Day  :  172   │",
                              "│ D.L.Sav:  w/o   │", "├─────────────────┤", "│ Sun rise:  4:32 │",
                              "│ Sun set : 19:26 │", "│ Sol.noon: 11:59 │", "└─────────────────┘"};
  for (int row = 1; row <= 12; ++row) EXPECT_EQ(CellText(s, row, 62, 19), info[row - 1]);

  EXPECT_EQ(CellText(s, 25, 48, 28), "Press Any key to Continue  █");
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_a");
}

TEST(SunPathOverhead, TheViewFromAboveIsTheSameOnBothSidesOfItsAxis) {
  for (const int month : {6, 11}) {
    orb::testing::GraphsFixture f;
    f.SetSite(40.5f, month, 1);
    DrawUntilTheWait(f);
    const auto& s = f.screen();
    // Sunrise and sunset mirror each other about the south-north axis, and so do the hours.
    const float axis = ExpectedPixelY(s, -1000);
    int lit = 0;
    for (int y = Round(axis) - 60; y <= Round(axis) + 60; ++y) {
      const float mirror = 2 * axis - static_cast<float>(y);
      for (int x = 24; x < Round(ExpectedPixelX(s, 0)) - 24; ++x) {  // clear of "S" and "N"
        if (!Lit(s, x, y)) continue;
        ++lit;
        const int m = static_cast<int>(std::floor(mirror));
        ASSERT_TRUE(Lit(s, x, m) || Lit(s, x, m + 1) || Lit(s, x, m - 1) || Lit(s, x, m + 2))
            << "month " << month << ": " << x << ", " << y << " has no mirror near " << mirror;
      }
    }
    EXPECT_GT(lit, 300);
  }
}

struct SiteCase {
  const char* name;
  float lat;
  int month, day;
};

void PrintTo(const SiteCase& c, std::ostream* os) {
  *os << c.name;
}

class SunPathEndsTest : public ::testing::TestWithParam<SiteCase> {};

TEST_P(SunPathEndsTest, TheCurrentPathRunsFromTheSkyCircleToTheNoonPointOnTheAxis) {
  const SiteCase& c = GetParam();
  orb::testing::GraphsFixture f;
  f.SetSite(c.lat, c.month, c.day);
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  const model::SolarDay d =
      SunPathDay(f.g, static_cast<int16_t>(program::DayNumberWithNotice(f.g.ui, c.month, c.day)));
  // Sunrise and sunset on the circle at the sunrise azimuth, round on the screen; the noon
  // point on the south-north axis, R cos(noon altitude) from the centre on the sun's side.
  const float R = 2000.0f / 3.0f;
  const float UnitAspect = 1.36f * 340 / 640;
  const float a0 = model::fnrad(d.SunAz[d.FirstRow]);
  const float side = std::cos(model::fnrad(d.An)) > 0 ? 1.0f : -1.0f;
  const float x = -1000 - R * std::cos(a0);
  struct Point {
    float x, y;
  };
  for (const Point p : {Point{x, -1000 + R * std::sin(a0) / UnitAspect},
                        Point{x, -1000 - R * std::sin(a0) / UnitAspect},
                        Point{-1000 - side * R * std::cos(model::fnrad(90 - d.Zn)), -1000}}) {
    // The path leaving the point, off the row of the axis that the noon point lies on.
    const int px = Round(ExpectedPixelX(s, p.x)), py = Round(ExpectedPixelY(s, p.y));
    int near = 0;
    for (const int dy : {-2, 2}) {
      for (int dx = -2; dx <= 2; ++dx) near += Lit(s, px + dx, py + dy);
    }
    EXPECT_GE(near, 2) << p.x << ", " << p.y;
  }
  // Nothing on the axis on the other side of the observer, between it and the circle.
  const float other = -1000 + side * R * 0.5f;
  EXPECT_FALSE(Lit(s, Round(ExpectedPixelX(s, other)), Round(ExpectedPixelY(s, -1000)) - 3));
}

INSTANTIATE_TEST_SUITE_P(Sites, SunPathEndsTest,
                         ::testing::Values(SiteCase{"north_summer", 40.5f, 6, 21},
                                           SiteCase{"north_winter", 40.5f, 11, 1},
                                           // The noon sun in the north: noon point north.
                                           SiteCase{"south_winter", -30, 6, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SunPathOverhead, ADayWithoutSunriseListsOnlyItsOwnPoints) {
  orb::testing::GraphsFixture f;  // 70 N, 1/5: sunrise, sunset and noon at 12:03
  f.SetSite(70, 1, 5);
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  EXPECT_EQ(CellText(s, 5, 43, 19), "║ 12: 3 ║   -2.65°║");
  EXPECT_EQ(CellText(s, 6, 43, 19), "║ 12: 3 ║   -2.65°║");
  EXPECT_EQ(CellText(s, 7, 43, 19), "╚═══════╩═════════╝");
  EXPECT_EQ(CellText(s, 9, 62, 19), "│ Sun rise: 12: 3 │");
}

TEST(SunPathOverhead, AKeyEndsItInTextMode) {
  orb::testing::GraphsFixture f;
  f.t.keys.Type("x");
  SunPathOverhead(f.g);
  EXPECT_EQ(f.t.machine.screen_mode(), 0);
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
}

struct DayLengthCase {
  const char* name;
  float lat;
  int month, day;
  int top;              // row of the box's top line
  std::string current;  // the current date's line, empty for a key date
  std::string march, june, december;
};

void PrintTo(const DayLengthCase& c, std::ostream* os) {
  *os << c.name;
}

class DayLengthBoxTest : public ::testing::TestWithParam<DayLengthCase> {};

TEST_P(DayLengthBoxTest, KeyDatesGetNoLineOfTheirOwn) {
  const DayLengthCase& c = GetParam();
  orb::testing::GraphsFixture f;
  f.SetSite(c.lat, c.month, c.day);
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  const int t = c.top;
  EXPECT_EQ(CellText(s, t, 43, 36), "┌──────────────────────────────────┐");
  int row = t + 1;
  if (!c.current.empty()) {
    EXPECT_EQ(CellText(s, row++, 43, 36), c.current);
  }
  EXPECT_EQ(CellText(s, row++, 43, 36), c.march);
  EXPECT_EQ(CellText(s, row++, 43, 36), c.june);
  EXPECT_EQ(CellText(s, row++, 43, 36), c.december);
  EXPECT_EQ(CellText(s, row, 43, 36), "└──────────────────────────────────┘");
}

INSTANTIATE_TEST_SUITE_P(
    Sites, DayLengthBoxTest,
    ::testing::Values(
        DayLengthCase{"key_date", 40.5f, 6, 21, 18, "", "│Day Length  3/21 : 11 hrs 57 mins │",
                      "│Day Length  6/21 : 14 hrs 53 mins │",
                      "│Day Length 12/21 :  9 hrs  6 mins │"},
        DayLengthCase{"other_date", 40.5f, 5, 1, 17, "│Day Length  5/ 1 : 13 hrs 45 mins │",
                      "│Day Length  3/21 : 11 hrs 57 mins │",
                      "│Day Length  6/21 : 14 hrs 53 mins │",
                      "│Day Length 12/21 :  9 hrs  6 mins │"},
        // Polar day: 14 morning points from 23:59 the day before move the box down two rows.
        DayLengthCase{"polar_day", 70, 6, 21, 20, "", "│Day Length  3/21 : 11 hrs 51 mins │",
                      "│Day Length  6/21 : 24 hrs  0 mins │",
                      "│Day Length 12/21 :  0 hrs  0 mins │"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PassCase {
  const char* name;
  float lat;
  int month, day;
  int paths;      // crossing the side view 200 units above the horizon
  int label_col;  // of the current date's label on row 11; 0 for none
};

void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.name;
}

class SunPathPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(SunPathPassTest, PathsAndTheCurrentDatesLabel) {
  const PassCase& c = GetParam();
  orb::testing::GraphsFixture f;
  f.SetSite(c.lat, c.month, c.day);
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  EXPECT_EQ(RunsAcross(s, 1000) - 2, c.paths);
  for (const int col : {5, 31}) {
    const std::string expected =
        col == c.label_col ? runtime::Using("##/##", {c.month, c.day}) : "     ";
    EXPECT_EQ(CellText(s, 11, col, 5), expected) << "column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, SunPathPassTest,
    ::testing::Values(PassCase{"key_date_drawn_once", 40.5f, 6, 21, 3, 0},
                      // Sunrise north of east puts the date right of the observer.
                      PassCase{"summer_date", 40.5f, 5, 1, 4, 31},
                      PassCase{"winter_date", 40.5f, 11, 1, 4, 5},
                      // 12/21 and 1/5 have no sunrise at 70 N: only 3/21 and 6/21 are drawn.
                      PassCase{"polar_night", 70, 1, 5, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct AdapterCase {
  const char* name;
  platform::Bios bios;
  float pixel_aspect;
};

void PrintTo(const AdapterCase& c, std::ostream* os) {
  *os << c.name;
}

class SunPathFrameTest : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(SunPathFrameTest, HorizonAndSkyCircleAreWhereTheWindowPutsThem) {
  orb::testing::GraphsFixture f(GetParam().bios);
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  // The horizon of the side view, and the line that halves the left half of the screen.
  const int horizon = Round(ExpectedPixelY(s, 800));
  for (int px = Round(ExpectedPixelX(s, -1800)); px <= Round(ExpectedPixelX(s, -200)); ++px) {
    ASSERT_TRUE(Lit(s, px, horizon)) << px;
  }
  const int middle = Round(ExpectedPixelY(s, 0));
  for (int px = 0; px <= Round(ExpectedPixelX(s, 0)); ++px) ASSERT_TRUE(Lit(s, px, middle)) << px;

  // The sky's half circle: radius 2000 / 3 across, round on the screen upward.
  const float rx = 2000.0f / 3.0f / 4000.0f * static_cast<float>(s.width() - 1);
  const float ry = rx / GetParam().pixel_aspect;
  const int cx = Round(ExpectedPixelX(s, -1000));
  int top = 1;
  while (top < horizon && !Lit(s, cx, top)) ++top;
  EXPECT_NEAR(top, ExpectedPixelY(s, 800) - ry, 1.0f);
  int left = Round(ExpectedPixelX(s, -1900));
  while (left < cx && !Lit(s, left, horizon - 3)) ++left;
  EXPECT_NEAR(left, ExpectedPixelX(s, -1000) - rx, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Adapters, SunPathFrameTest,
                         ::testing::Values(AdapterCase{"colour", platform::Bios{},
                                                       platform::kPixelAspectEga},
                                           AdapterCase{"mono", orb::testing::TestMachine::Mono(),
                                                       platform::kPixelAspectMono}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orb::graphs
