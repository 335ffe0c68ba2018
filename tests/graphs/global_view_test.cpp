#include "graphs/global_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphs/contour_lines.h"
#include "graphs/graphs_menu.h"
#include "model/radiation.h"
#include "model/sun_day.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::Round;

struct Point {
  int day, lat;
  bool operator==(const Point&) const = default;
};

Point PointOf(const PackedContour& p, int k) {
  return {static_cast<int>(FieldValue(p.X, k)), static_cast<int>(FieldValue(p.Y, k))};
}

TEST(ContourLines, PackedFieldsDecode) {
  struct Case {
    const char* packed;
    int k;
    float value;
  };
  for (const Case& c : {Case{" 81", 0, 81}, Case{"-67", 0, -67}, Case{"  1", 0, 1},
                        Case{"166166167", 2, 167}, Case{" 90-90", 1, -90}}) {
    EXPECT_EQ(FieldValue(c.packed, c.k), c.value) << c.packed << " field " << c.k;
  }
  EXPECT_EQ(PointCount(std::string(72, ' ')), 24);
  EXPECT_EQ(PointCount("166166167170173174175"), 7);
}

TEST(ContourLines, NotesAndBothTextsOfEachLineAreRead) {
  const auto lines = ParseContours(
      "# a note \"-1\"\n\n  1 X \" 81 78\"\r\n  1 Y \" 90 89\"\n  2 X \"  1\"\n  2 Y \"-67\"\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].X, " 81 78");
  EXPECT_EQ(lines[0].Y, " 90 89");
  EXPECT_EQ(lines[1].X, "  1");
  EXPECT_EQ(lines[1].Y, "-67");
}

// The chart's 46 lines: their levels, and where each begins and ends.
struct Row {
  float level;
  Point first, last;
};
constexpr std::array<Row, 46> kRows = {{
    {0, {81, 90}, {1, 67}},       {0, {160, -67}, {263, -90}},  {0, {263, 90}, {365, 67}},
    {0, {160, -67}, {81, -90}},   {5, {87, 90}, {1, 55}},       {5, {162, -54}, {269, -90}},
    {5, {258, 90}, {365, 55}},    {5, {162, -54}, {75, -90}},   {10, {93, 90}, {1, 47}},
    {10, {161, -45}, {275, -90}}, {10, {252, 90}, {365, 46}},   {10, {161, -45}, {69, -90}},
    {15, {99, 90}, {1, 38}},      {15, {164, -36}, {281, -90}}, {15, {245, 90}, {365, 38}},
    {15, {164, -36}, {63, -90}},  {20, {106, 90}, {1, 30}},     {20, {168, -27}, {288, -90}},
    {20, {238, 90}, {365, 30}},   {20, {168, -27}, {57, -90}},  {25, {113, 90}, {1, 22}},
    {25, {162, -18}, {295, -90}}, {25, {231, 90}, {365, 21}},   {25, {162, -18}, {50, -90}},
    {30, {121, 90}, {1, 12}},     {30, {158, -8}, {302, -86}},  {30, {302, -86}, {302, -90}},
    {30, {223, 90}, {365, 12}},   {30, {158, -8}, {43, -84}},   {30, {43, -84}, {43, -90}},
    {35, {131, 90}, {66, 14}},    {35, {66, 14}, {1, 1}},       {35, {163, 5}, {314, -71}},
    {35, {314, -71}, {310, -90}}, {35, {213, 90}, {277, 13}},   {35, {277, 13}, {365, 6}},
    {35, {163, 5}, {31, -72}},    {35, {31, -72}, {34, -90}},   {40, {143, 90}, {180, 25}},
    {40, {365, -14}, {320, -90}}, {40, {201, 90}, {180, 25}},   {40, {1, -14}, {25, -90}},
    {45, {166, 90}, {175, 90}},   {45, {359, -70}, {334, -90}}, {45, {365, -70}, {365, -71}},
    {45, {1, -73}, {11, -90}},
}};

TEST(GlobalViewContours, EachLineRunsFromItsFirstPointToItsLast) {
  const auto& lines = GlobalViewContours();
  ASSERT_EQ(lines.size(), kRows.size());
  int total = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    const PackedContour& p = lines[k];
    ASSERT_EQ(p.X.size(), p.Y.size()) << "line " << k + 1;
    ASSERT_EQ(p.X.size() % 3, 0u) << "line " << k + 1;
    const int count = PointCount(p.X);
    total += count;
    EXPECT_EQ(PointOf(p, 0), kRows[k].first) << "line " << k + 1;
    EXPECT_EQ(PointOf(p, count - 1), kRows[k].last) << "line " << k + 1;
    EXPECT_EQ(LevelOf(static_cast<int>(k) + 1).level, kRows[k].level) << "line " << k + 1;
  }
  // The chart's first table had 2,234 points; the tracing adds a few where lines run flat.
  EXPECT_NEAR(total, 2234, 120);
}

TEST(GlobalViewContours, LinesOneAndFortyThreeAreTheChartsOwn) {
  const auto& lines = GlobalViewContours();
  ASSERT_GE(lines.size(), 43u);
  EXPECT_EQ(lines[0].X, " 81 78 76 73 71 68 65 63 60 58 55 52 49 46 43 40 37 33 30 26 21 16 10  1");
  EXPECT_EQ(lines[0].Y, " 90 89 88 87 86 85 84 83 82 81 80 79 78 77 76 75 74 73 72 71 70 69 68 67");
  EXPECT_EQ(lines[42].X, "166166167170173174175");
  EXPECT_EQ(lines[42].Y, " 90 90 87 85 87 90 90");
}

TEST(GlobalViewContours, ContinuationsStartWhereTheLineBeforeEnds) {
  const auto& lines = GlobalViewContours();
  for (const int line : {27, 30, 32, 34, 36, 38}) {
    const PackedContour& before = lines[line - 2];
    EXPECT_EQ(PointOf(lines[line - 1], 0), PointOf(before, PointCount(before.X) - 1))
        << "line " << line;
    EXPECT_EQ(LevelOf(line).slot, LevelOf(line - 1).slot) << "line " << line;
  }
}

float Total(int day, int lat) {
  return model::DailyTotal(static_cast<int16_t>(day), static_cast<float>(lat),
                           model::Plane::Horizontal, 0.0f);
}

// The level lies between the total at the point and at a neighbour one day or one degree
// away: as near the level as whole days and degrees go. At level 0 the neighbour must see sun
// and the point none, or the other way round.
bool OnLevel(Point p, float level) {
  const bool above = Total(p.day, p.lat) > level;
  for (const auto& [dd, dl] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, {0, -1}}) {
    const int day = p.day + dd, lat = p.lat + dl;
    if (day < 1 || day > 365 || lat < -90 || lat > 90) continue;
    if ((Total(day, lat) > level) != above) return true;
  }
  return false;
}

TEST(GlobalViewContours, TracedPointsLieOnTheirLevel) {
  const auto& lines = GlobalViewContours();
  // The two end points of the first table that lie off their level (the line reaches the
  // year's edge at 1 N and at 71 S).
  const std::array<std::pair<int, Point>, 2> kOffLevel = {{{36, {365, 6}}, {45, {365, -70}}}};
  for (size_t k = 0; k < lines.size(); ++k) {
    const int line = static_cast<int>(k) + 1;
    if (line == 1 || line == 43) continue;  // the chart's own
    const float level = LevelOf(line).level;
    for (int i = 0; i < PointCount(lines[k].X); ++i) {
      const Point p = PointOf(lines[k], i);
      const bool known =
          std::find(kOffLevel.begin(), kOffLevel.end(), std::pair{line, p}) != kOffLevel.end();
      EXPECT_NE(OnLevel(p, level), known) << "line " << line << " point " << p.day << ", " << p.lat;
    }
  }
}

void DrawUntilTheWait(orb::testing::GraphsFixture& f) {
  EXPECT_THROW(GlobalViewGraph(f.g), platform::ScriptEnded);
}

struct AdapterCase {
  const char* name;
  platform::Bios bios;
  float W, H;
  bool mono;
};

void PrintTo(const AdapterCase& c, std::ostream* os) {
  *os << c.name;
}

class GlobalViewTest : public ::testing::TestWithParam<AdapterCase> {
 protected:
  GlobalViewTest() : f(GetParam().bios) { DrawUntilTheWait(f); }
  // The colour a slot gives on the screen: every slot but 0 is lit on the monochrome adapter.
  int Ink(int slot) const { return GetParam().mono ? 1 : f.g.ui.slot(slot); }
  int DefaultInk() const { return GetParam().mono ? 1 : 15; }
  int PixelAt(float day, float lat) {
    const auto& s = f.screen();
    return s.Pixel(Round(s.PixelX(fnx(f.g.map, day))), Round(s.PixelY(fny(f.g.map, lat))));
  }
  orb::testing::GraphsFixture f;
};

TEST_P(GlobalViewTest, TheYearAcrossTheBoxAndTheLatitudesDownIt) {
  const AdapterCase& c = GetParam();
  const GraphMapping& m = f.g.map;
  EXPECT_FLOAT_EQ(fnx(m, 0), c.W / 10);
  EXPECT_FLOAT_EQ(fnx(m, 365), 17 * c.W / 20);
  EXPECT_NEAR(fny(m, 90), 0, 1e-4);
  EXPECT_FLOAT_EQ(fny(m, 0), 9 * c.H / 20);
  EXPECT_FLOAT_EQ(fny(m, -90), 9 * c.H / 10);
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_j");
}

// The characters the graph drew from the bitmaps, len cells from the one GText starts 8 units
// right of (x, y) (down from (x, y) for GTextV), each within a pixel of its cell or raised by
// 5 units; and the colour of the first.
struct Drawn {
  std::string text;
  int colour = -1;
};
Drawn DrawnText(const platform::GraphicsScreen& s, float x, float y, size_t len, bool down) {
  Drawn found;
  for (size_t i = 0; i < len; ++i) {
    const float cx = down ? x : x + 8.0f * static_cast<float>(i + 1);
    const float cy = down ? y + 8.0f * static_cast<float>(i) : y;
    const int px = Round(s.PixelX(cx)), py = Round(s.PixelY(cy));
    char ch = '?';
    for (const platform::DrawnCharacter& d : s.drawn_characters()) {
      if (std::abs(d.x - px) <= 1 && d.y - py >= -7 && d.y - py <= 1) {
        ch = static_cast<char>(d.ch);
        if (found.colour < 0) found.colour = d.colour;
      }
    }
    found.text += ch;
  }
  return found;
}

TEST_P(GlobalViewTest, LabelsCaptionAndScaleAtTheirPlaces) {
  struct TextCase {
    const char* text;
    float day, lat;
    int slot;
    bool down = false;
  };
  const TextCase cases[] = {
      // The latitude scale, both hemispheres, left of the box.
      {"90", -20, 90, 4},
      {"50", -20, 50, 4},
      {" 0", -20, 0, 4},
      {"10", -20, -10, 4},
      {"90", -20, -90, 4},
      // Month letters on the 12th, under the box.
      {"J", 12, -95, 4},
      {"F", 43, -95, 4},
      {"S", 255, -95, 4},
      {"D", 346, -95, 4},
      {"sun's", 105, 15, 4},
      {"declination", 182, 15, 4},
      {"LATITUDE", -30, 50, 4, true},
      {"N", -30, 90, 4, true},
      {"S", -30, -90, 4, true},
      // The key dates' names, 10 days before them.
      {"Vernal equinox", 70, 50, 4, true},
      {"Summer solstice", 162, 70, 4, true},
      {"Autumn equinox", 254, 50, 4, true},
      {"Winter solstice", 345, -10, 4, true},
      // Contour labels in the three columns.
      {"0", 10, 80, 6},
      {"35", 10, 7, 6},
      {"40", 305, -7, 6},
      {"50", 2, -85, 6},
      {"50", 340, -85, 6},
      {"45", 174, 40, 6},
      {"0", 174, -70, 6},
      // The caption right of the box.
      {"The", 365, 64, 3},
      {"Solar", 365, 32, 4},
      {"(MJ/m2-day)", 365, 16, 4},
      {"Horizontal", 365, 0, 7},
      {"top of the", 365, -24, 3},
      {"Latitude", 365, -64, 6},
  };
  const GraphMapping& m = f.g.map;
  for (const TextCase& c : cases) {
    const Drawn d =
        DrawnText(f.screen(), fnx(m, c.day), fny(m, c.lat), std::string(c.text).size(), c.down);
    EXPECT_EQ(d.text, c.text) << "at " << c.day << ", " << c.lat;
    EXPECT_EQ(d.colour, Ink(c.slot)) << c.text;
  }
  // Nothing is written at text rows and columns: the chart is all drawing.
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) ASSERT_FALSE(f.screen().TextAt(row, col).written);
  }
}

// A few pixels against the mapping and the formulas: the equator, the month ticks, the dashes
// of a key date and of the declination, and points of a line of each level in its colour.
TEST_P(GlobalViewTest, PixelsOfTheFrameTheDeclinationAndTheContours) {
  const GraphMapping& m = f.g.map;
  const auto& s = f.screen();
  struct PixelCase {
    const char* what;
    float day, lat;
    int ink;  // 0: unlit
  };
  const int lit = DefaultInk();
  std::vector<PixelCase> cases = {
      {"equator", 120, 0, lit},
      {"key date dash, lower half of its band", 80, 90 - 7.5f, lit},
      {"key date gap, upper half of its band", 80, 90 - 2.5f, 0},
      {"declination on day 1", 1, model::Declination(1), lit},
      {"declination dash, day 131", 131, model::Declination(131), lit},
      {"declination gap, day 116", 116, (model::Declination(111) + model::Declination(121)) / 2, 0},
      {"declination on day 361, a pixel alone", 361, model::Declination(361), lit},
      {"no dash to day 361", 356, (model::Declination(351) + model::Declination(361)) / 2, 0},
  };
  const int levels[] = {1, 5, 9, 13, 17, 21, 25, 31, 39, 44};
  for (const int line : levels) {
    const PackedContour& p = GlobalViewContours()[line - 1];
    const int k = PointCount(p.X) / 2;
    cases.push_back({"contour", FieldValue(p.X, k), FieldValue(p.Y, k), Ink(LevelOf(line).slot)});
  }
  for (const PixelCase& c : cases) {
    EXPECT_EQ(PixelAt(c.day, c.lat), c.ink) << c.what << " at " << c.day << ", " << c.lat;
  }
  // Month ticks of 5 pixels on the first of the month, up from the bottom edge and down from the
  // top edge.
  const float bottom = 9 * GetParam().H / 10;
  // (Days where no contour line meets the edge.)
  for (const float n : {32.0f, 152.0f, 244.0f}) {
    const int x = Round(s.PixelX(fnx(m, n)));
    EXPECT_EQ(s.Pixel(x, Round(s.PixelY(bottom - 3))), lit) << n;
    EXPECT_EQ(s.Pixel(x, Round(s.PixelY(bottom - 8))), 0) << n;
  }
  for (const float n : {32.0f, 152.0f, 335.0f}) {
    const int x = Round(s.PixelX(fnx(m, n)));
    EXPECT_EQ(s.Pixel(x, Round(s.PixelY(3))), lit) << n;
    EXPECT_EQ(s.Pixel(x, Round(s.PixelY(8))), 0) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, GlobalViewTest,
                         ::testing::Values(AdapterCase{"colour", platform::Bios{}, 640, 340, false},
                                           AdapterCase{"mono", orb::testing::TestMachine::Mono(),
                                                       720, 348, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Item j of the graphs menu draws the chart and comes back in text mode after a key.
TEST(GlobalView, ItemJDrawsTheChartAndAKeyEndsIt) {
  orb::testing::GraphsFixture f;
  f.t.keys.Type("x");
  DispatchGraph(f.g, 10);
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_j");
  EXPECT_EQ(f.t.machine.screen_mode(), 0);
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
  EXPECT_GT(f.screen().drawn_characters().size(), 100u);
}

}  // namespace
}  // namespace orb::graphs
