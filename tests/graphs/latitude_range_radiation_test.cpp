#include "graphs/latitude_range_radiation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs/graphs_menu.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/graphs/year_graph_items.h"
#include "tests/support/extreme_parameters.h"

namespace orb::graphs {
namespace {

using orb::testing::CellText;
using orb::testing::Round;

// Character cells of a UTF-8 text: one per code point.
int Cells(const std::string& text) {
  int n = 0;
  for (const char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return n;
}

struct LatitudeGraph {
  orb::testing::GraphsFixture f;
  explicit LatitudeGraph(int GraphNo) { f.g.GraphNo = GraphNo; }
  void SetRange(float low, float step, float curves) {
    f.g.params.LatLow() = low;
    f.g.params.LatStep() = step;
    f.g.params.LatCurves() = curves;
    params::ApplyLatitudeRangeBound(f.g.params);  // as the parameter file's reader does
  }
  // Drawn whole, to the wait at its end (the script has no key for it).
  void Draw() { EXPECT_THROW(DrawGraphNo(f.g), platform::ScriptEnded); }
  int Px(float day) { return Round(f.screen().PixelX(day)); }
  int Py(float value) { return Round(f.screen().PixelY(value)); }
  // Whether (day, value) or a vertical neighbour has the colour.
  bool ColourNear(float day, float value, int colour) {
    const auto& s = f.screen();
    const int x = Px(day), y = Py(value);
    return s.Pixel(x, y - 1) == colour || s.Pixel(x, y) == colour || s.Pixel(x, y + 1) == colour;
  }
};

// Daily totals on days 172 and 355 at 0, 10, 20, 30 and 40 degrees, MJ/m², by the graphs'
// formulas in double precision (pi exact), the tilted plane at 45 degrees.
struct LatitudeCase {
  int GraphNo;
  const char* snapshot;
  int colour;  // Colr(4), Colr(6), Colr(3) on the colour adapter
  int caption_col;
  const char* caption;
  float june[5], december[5];
};

void PrintTo(const LatitudeCase& c, std::ostream* os) {
  *os << c.snapshot;
}

const LatitudeCase kCases[] = {
    {kHorizontalLatitudes,
     "graph_g",
     12,
     5,
     "E.T. Solar radiation on a HORI.  plane at various latitude, in  MJ/m²-day",
     {33.03f, 36.53f, 39.12f, 40.76f, 41.46f},
     {35.25f, 30.64f, 25.32f, 19.48f, 13.37f}},
    {kVerticalLatitudes,
     "graph_h",
     14,
     5,
     "E.T. Solar radiation on a VERTI. plane at various latitude, in  MJ/m²-day",
     {0.0f, 0.0f, 0.0f, 1.96f, 6.90f},
     {24.02f, 28.60f, 32.19f, 34.51f, 35.14f}},
    {kTiltedLatitudes,
     "graph_i",
     11,
     1,
     "E.T. Solar radiation on a TILTED  45.0° plane at various latitude,(MJ/m²-day)",
     {9.68f, 15.41f, 21.04f, 26.29f, 30.97f},
     {41.91f, 41.89f, 40.67f, 38.17f, 34.30f}},
};

class LatitudeRangeTest : public ::testing::TestWithParam<LatitudeCase> {};

TEST_P(LatitudeRangeTest, HeaderCaptionAndACurveForEachLatitude) {
  const LatitudeCase& c = GetParam();
  LatitudeGraph l(c.GraphNo);
  l.Draw();  // the delivered range: 0, 10, ... 40
  const auto& s = l.f.screen();
  EXPECT_EQ(l.f.t.machine.snapshot_label, c.snapshot);
  EXPECT_EQ(CellText(s, 1, 1, 80),
            "    Latitude range from    0.0°  to   40.0°  with the Interval equal to 10.0°   ");
  EXPECT_EQ(CellText(s, 22, c.caption_col, Cells(c.caption)), c.caption);
  EXPECT_EQ(CellText(s, 22, c.caption_col + Cells(c.caption), 1), " ");
  EXPECT_EQ(CellText(s, 20, 35, 9), "M o n t h");
  EXPECT_EQ(CellText(s, 7, 1, 3), " 40");
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(l.ColourNear(172, c.june[k], c.colour)) << "latitude " << 10 * k;
    EXPECT_TRUE(l.ColourNear(355, c.december[k], c.colour)) << "latitude " << 10 * k;
  }
  EXPECT_FLOAT_EQ(l.f.g.working.LatW, 40.0f);  // the last curve's latitude
}

INSTANTIATE_TEST_SUITE_P(Planes, LatitudeRangeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.snapshot); });

// The first latitude's curve carries the ticks (in the curve's colour), the last one's the
// circles (in the foreground colour): 36.71 and 33.19 MJ/m² on day 100 at 0 and 40 degrees.
TEST(LatitudeRange, TicksOnTheFirstCurveCirclesOnTheLast) {
  LatitudeGraph l(kHorizontalLatitudes);
  l.Draw();
  const auto& s = l.f.screen();
  const int x = l.Px(100);
  EXPECT_EQ(s.Pixel(x, l.Py(36.71f + 0.9f)), 12);
  EXPECT_EQ(s.Pixel(x, l.Py(36.71f - 0.9f)), 12);
  EXPECT_NE(s.Pixel(x, l.Py(33.19f + 0.9f)), 12);
  const auto circle_pixels = [&](float value) {
    int n = 0;
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) n += s.Pixel(x + dx, l.Py(value) + dy) == 15;
    }
    return n;
  };
  EXPECT_GE(circle_pixels(33.19f), 3);
  EXPECT_EQ(circle_pixels(36.71f), 0);
}

// 60, 70, ... with five latitudes would end at 100: the reader keeps four, to 90, and the
// circles go on the 90 degree curve (45.01 MJ/m² on day 172).
TEST(LatitudeRange, ARangePast90IsDrawnWithFewerCurves) {
  LatitudeGraph l(kHorizontalLatitudes);
  l.SetRange(60, 10, 5);
  l.Draw();
  const auto& s = l.f.screen();
  EXPECT_EQ(CellText(s, 1, 5, 73),
            "Latitude range from   60.0°  to   90.0°  with the Interval equal to 10.0°");
  for (const float value : {40.94f, 42.29f, 44.33f, 45.01f}) {
    EXPECT_TRUE(l.ColourNear(172, value, 12)) << value;
  }
  EXPECT_TRUE(l.ColourNear(170, 45.01f, 15));  // a circle on day 170
  EXPECT_FLOAT_EQ(l.f.g.working.LatW, 90.0f);
}

// Beyond the polar circle the horizontal plane gets nothing for weeks around the winter
// solstice: its curve runs along the box's bottom edge, over the frame's colour.
TEST(LatitudeRange, PolarNightIsAFlatZeroStretch) {
  struct PolarCase {
    float lat;
    int last_dark_day, first_dark_day;  // by the formulas in double precision
  };
  for (const PolarCase& c : {PolarCase{70, 21, 323}, PolarCase{80, 55, 290}}) {
    LatitudeGraph l(kHorizontalLatitudes);
    l.SetRange(c.lat, 10, 1);
    l.Draw();
    const auto& s = l.f.screen();
    const int bottom = l.Py(0);
    for (int day = 2; day <= 364; ++day) {
      const bool dark = day <= c.last_dark_day - 1 || day >= c.first_dark_day + 1;
      const bool lit = day > c.last_dark_day + 10 && day < c.first_dark_day - 10;
      // The curve leaves the edge slowly; every tenth day has its marker.
      if ((!dark && !lit) || day % 10 <= 1 || day % 10 == 9) continue;
      EXPECT_EQ(s.Pixel(l.Px(static_cast<float>(day)), bottom), dark ? 12 : 15)
          << c.lat << " day " << day;
    }
  }
}

// A south-facing wall south of the equator: the curves stay in the box, at 0 where the plane
// integral would be negative, clear of the month letters and the caption.
TEST(LatitudeRange, SouthernWallsStayInTheBox) {
  LatitudeGraph l(kVerticalLatitudes);
  l.SetRange(-60, 20, 5);
  l.Draw();
  const auto& s = l.f.screen();
  int below = 0;
  for (int y = l.Py(-1.5f); y < s.height(); ++y) {  // below the ticks of a curve at 0
    for (int x = 0; x < s.width(); ++x) below += s.Pixel(x, y) == 14;
  }
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(l.ColourNear(172, 0, 14));
}

// South of the equator graphs h and i take their planes as facing north: the curve at 33.9 S
// is the south-facing plane's at 33.9 N on a day of the opposite declination, with the day's
// own Gsc, by docs/reference_values.py (the tilted plane at 45 degrees).
TEST(LatitudeRange, SouthernPlanesFaceNorth) {
  struct SouthernCase {
    int GraphNo, colour;
    float days[5], values[5];
  };
  const SouthernCase cases[] = {
      {kVerticalLatitudes, 14, {45, 135, 172, 228, 355}, {10.31f, 31.73f, 32.78f, 29.35f, 3.99f}},
      {kTiltedLatitudes, 11, {45, 135, 172, 228, 355}, {33.65f, 35.92f, 34.52f, 36.53f, 30.09f}},
  };
  for (const SouthernCase& c : cases) {
    LatitudeGraph l(c.GraphNo);
    l.SetRange(-33.9f, 10, 1);
    l.Draw();
    for (int k = 0; k < 5; ++k) {
      EXPECT_TRUE(l.ColourNear(c.days[k], c.values[k], c.colour))
          << "graph " << c.GraphNo << " day " << c.days[k];
    }
  }
}

// Every curve the reader's bound leaves is drawn, however many: 0, 0.01, ... with 100000 asked
// keeps 9001, to 90 degrees, where the circles go (45.01 MJ/m² on day 172), not on any curve
// below (9.99 degrees has 36.54 on day 170).
TEST(LatitudeRange, AFineRangeIsDrawnTo90) {
  LatitudeGraph l(kHorizontalLatitudes);
  l.SetRange(0, 0.01f, 100000);
  ASSERT_EQ(l.f.g.params.LatCurves(), 9001);
  l.Draw();
  EXPECT_EQ(CellText(l.f.screen(), 1, 5, 73),
            "Latitude range from    0.0°  to   90.0°  with the Interval equal to  0.0°");
  EXPECT_FLOAT_EQ(l.f.g.working.LatW, 90.0f);
  EXPECT_TRUE(l.ColourNear(172, 45.01f, 12));
  EXPECT_TRUE(l.ColourNear(170, 45.01f, 15));
  EXPECT_FALSE(l.ColourNear(170, 36.54f, 15));
}

// A count far past any range of hundredth-degree steps, with a step too small to reach 90 in
// them: the graph stops at its most curves, 18001, the header tells the range drawn, and the
// circles go on its last curve (18 degrees: 38.69 MJ/m² on day 170; 0.999 has 33.43).
TEST(LatitudeRange, AHugeCountStopsAtTheMostCurves) {
  LatitudeGraph l(kHorizontalLatitudes);
  l.SetRange(0, 0.001f, 1e20f);
  ASSERT_EQ(l.f.g.params.LatCurves(), 90000);  // 0.001 as a float is a little more
  l.Draw();
  EXPECT_EQ(CellText(l.f.screen(), 1, 5, 73),
            "Latitude range from    0.0°  to   18.0°  with the Interval equal to  0.0°");
  EXPECT_FLOAT_EQ(l.f.g.working.LatW, 18.0f);
  EXPECT_TRUE(l.ColourNear(170, 38.69f, 15));
  EXPECT_FALSE(l.ColourNear(170, 33.43f, 15));
}

struct Abort {
  int GraphNo;
  int polls;   // before the key
  float LatW;  // the latitude being drawn when it comes
};

// A key while the curves are drawn ends the graph at once, whichever it is: no prompt and no
// wait (the script has no key for either), the key taken, back in text mode.
TEST(LatitudeRange, AKeyWhileDrawingEndsTheGraphAtOnce) {
  for (const Abort& a : {Abort{kSiteYearGraph, 0, 40.5f}, Abort{kHorizontalLatitudes, 0, 0.0f},
                         Abort{kVerticalLatitudes, 365 * 2 + 40, 20.0f},
                         Abort{kTiltedLatitudes, 365 * 4 + 300, 40.0f}}) {
    LatitudeGraph l(a.GraphNo);
    for (int k = 0; k < (a.polls + 1) / 2; ++k) l.f.t.keys.TypeAhead({});
    l.f.t.keys.Type("x");
    DrawGraphNo(l.f.g);
    EXPECT_EQ(l.f.t.machine.screen_mode(), 0) << a.GraphNo;
    EXPECT_EQ(l.f.t.keys.keys_left(), 0u) << a.GraphNo;
    EXPECT_TRUE(l.f.t.machine.keyboard.empty()) << a.GraphNo;
    EXPECT_FLOAT_EQ(l.f.g.working.LatW, a.LatW) << a.GraphNo;
    if (a.GraphNo == kSiteYearGraph) {
      EXPECT_EQ(CellText(l.f.screen(), 22, 8, 20), std::string(20, ' '));  // no prompt
    }
  }
}

// From the menu: a key during graph g's drawing brings the menu back; LatW, left at the last
// latitude drawn, is the site's again for graph f.
TEST(LatitudeRange, TheMenuComesBackAndResetsTheLatitude) {
  orb::testing::GraphsFixture f;
  for (int k = 0; k < (365 * 3 + 100) / 2; ++k) f.t.keys.TypeAhead({});
  f.t.keys.Type("x");  // during the curve at 30 degrees
  DispatchGraph(f.g, kHorizontalLatitudes);
  EXPECT_EQ(f.t.machine.screen_mode(), 0);
  EXPECT_FLOAT_EQ(f.g.working.LatW, 30.0f);
  f.t.keys.Type("x");
  DispatchGraph(f.g, kSiteYearGraph);
  EXPECT_FLOAT_EQ(f.g.working.LatW, 40.5f);
}

// Graphs e to i on parameters at the edges of what the forms and the file take, each drawn for
// 400 polls (a curve and more) before a key ends it or answers its prompt. Under the sanitizers
// an absurd value that reaches undefined behaviour shows here; no text shows a number that is
// not one.
class RadiationExtremesTest : public ::testing::TestWithParam<orb::testing::ExtremeParameters> {};

TEST_P(RadiationExtremesTest, DrawWithoutFault) {
  for (const int item : {5, 6, 7, 8, 9}) {
    orb::testing::GraphsFixture f;
    orb::testing::Apply(GetParam(), f.g.params);
    params::MakeWorkingCopies(f.g.params, f.g.working);
    for (int k = 0; k < 200; ++k) f.t.keys.TypeAhead({});
    f.t.keys.TypeText("6/21");
    f.t.keys.TypeText("end");
    try {
      DispatchGraph(f.g, item);
    } catch (const platform::ScriptEnded&) {
    }
    for (int row = 1; row <= 25; ++row) {
      const std::string text = CellText(f.screen(), row, 1, 80);
      EXPECT_EQ(text.find("NaN"), std::string::npos) << "graph " << item << ": " << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, RadiationExtremesTest,
                         ::testing::ValuesIn(orb::testing::ExtremeParameterSets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orb::graphs
