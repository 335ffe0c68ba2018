#include "graphs/sun_path_north.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "graphs/glyph_text.h"
#include "graphs/sun_path_day.h"
#include "program/day_number_notice.h"
#include "runtime/rounding.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::Lit;
using orb::testing::LitNear;
using orb::testing::Round;

void DrawUntilTheWait(orb::testing::GraphsFixture& f) {
  EXPECT_THROW(SunPathNorth(f.g), platform::ScriptEnded);
}

// Pixels of colour `colour` in the rectangle [x0, x1] x [y0, y1] of the pixel grid.
int CountColour(const platform::GraphicsScreen& s, int colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) n += s.Pixel(x, y) == colour;
  }
  return n;
}

// Whether the graph's pixels in a rectangle are those of `draw` alone on a fresh screen of
// the same mode and window.
template <typename Draw>
void ExpectDrawnAlone(const platform::GraphicsScreen& graph, int x0, int y0, int x1, int y1,
                      Draw draw) {
  orb::testing::GraphsFixture fresh(graph.mode() == platform::graphics_mode::kMono720
                                        ? orb::testing::TestMachine::Mono()
                                        : platform::Bios{});
  auto& s = fresh.screen();
  s.SetMode(graph.mode());
  const auto& dv = fresh.g.ui.display;
  s.WindowScreen(0, 0, dv.ScreenW, dv.ScreenH);
  draw(s);
  int lit = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      ASSERT_EQ(graph.Pixel(x, y), s.Pixel(x, y)) << x << ", " << y;
      lit += Lit(s, x, y);
    }
  }
  EXPECT_GT(lit, 0);
}

struct AdapterCase {
  const char* name;
  platform::Bios bios;
  float W, H;
  int label_colour;
};

void PrintTo(const AdapterCase& c, std::ostream* os) {
  *os << c.name;
}

class SunPathNorthTest : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(SunPathNorthTest, AzimuthAcrossTheBoxAltitudeUpIt) {
  const AdapterCase& c = GetParam();
  orb::testing::GraphsFixture f(c.bios);
  DrawUntilTheWait(f);
  const GraphMapping& m = f.g.map;
  EXPECT_FLOAT_EQ(fnx(m, -180), c.W / 10);
  EXPECT_FLOAT_EQ(fnx(m, 0), c.W / 2);
  EXPECT_FLOAT_EQ(fnx(m, 180), 9 * c.W / 10);
  EXPECT_FLOAT_EQ(fny(m, 0), 8 * c.H / 10);
  EXPECT_FLOAT_EQ(fny(m, 100), c.H / 16);
  EXPECT_NEAR(fny(m, 50), (8 * c.H / 10 + c.H / 16) / 2, 1e-3);
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_b");

  // The window is the pixel grid of ScreenW x ScreenH units, y downward.
  const auto& s = f.screen();
  const auto px = [&](float x) { return Round(s.PixelX(x)); };
  const auto py = [&](float y) { return Round(s.PixelY(y)); };
  EXPECT_NEAR(s.PixelX(c.W), static_cast<float>(s.width() - 1), 0.01f);
  EXPECT_NEAR(s.PixelY(c.H), static_cast<float>(s.height() - 1), 0.01f);
  // The bottom edge of the box, and the azimuth ticks on it: 10 units at even tens of
  // degrees, 5 at odd ones (-10 is at CINT(W/2 - Sx)).
  const float bottom = 8 * c.H / 10;
  for (int x = px(c.W / 10); x <= px(9 * c.W / 10); ++x) ASSERT_TRUE(Lit(s, x, py(bottom))) << x;
  const float odd = runtime::Cint(c.W / 2 - m.Sx);
  const float even = runtime::Cint(c.W / 2 - 2 * m.Sx);
  EXPECT_TRUE(Lit(s, px(odd), py(bottom - 4)));
  EXPECT_FALSE(Lit(s, px(odd), py(bottom - 7)));
  EXPECT_TRUE(Lit(s, px(even), py(bottom - 9)));
  EXPECT_FALSE(Lit(s, px(even), py(bottom - 12)));

  // The title and the vertical axis title, in Colr(4), and nothing else there.
  ExpectDrawnAlone(s, 0, 0, s.width() - 1, py(c.H / 16) - 2, [&](platform::GraphicsScreen& fresh) {
    GText(fresh, 0, 0, "Latitude : 40.5 North, Longitude : 74.5", c.label_colour);
  });
  const float vx = fnx(m, 200), vy = fny(m, 80);
  ExpectDrawnAlone(s, px(vx) - 1, py(vy) - 1, px(vx + 9), py(vy + 15 * 8),
                   [&](platform::GraphicsScreen& fresh) {
                     GTextV(fresh, vx, vy, "A L T I T U D E", c.label_colour);
                   });
}

INSTANTIATE_TEST_SUITE_P(Adapters, SunPathNorthTest,
                         ::testing::Values(AdapterCase{"colour", platform::Bios{}, 640, 340, 12},
                                           AdapterCase{"mono", orb::testing::TestMachine::Mono(),
                                                       720, 348, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// Colr(4) pixels in the cells where the current date's label goes, below its noon point.
int CurrentLabelPixels(orb::testing::GraphsFixture& f) {
  const int16_t n = program::DayNumberWithNotice(f.g.ui, f.g.working.MonthW, f.g.working.DayW);
  const model::SolarDay d = SunPathDay(f.g, n);
  const auto& s = f.screen();
  const float x = fnx(f.g.map, -10) + 8, y = fny(f.g.map, 90 - d.Zn - 3);
  return CountColour(s, 12, Round(s.PixelX(x)), Round(s.PixelY(y)), Round(s.PixelX(x + 40)),
                     Round(s.PixelY(y + 8)));
}

TEST(SunPathNorth, TheCurrentDateIsLabelledUnlessItIsAKeyDate) {
  orb::testing::GraphsFixture key;  // 6/21
  DrawUntilTheWait(key);
  EXPECT_EQ(CurrentLabelPixels(key), 0);

  orb::testing::GraphsFixture other;
  other.SetSite(40.5f, 5, 1);
  DrawUntilTheWait(other);
  EXPECT_GT(CurrentLabelPixels(other), 20);
}

TEST(SunPathNorth, APolarNightDateDrawsNothingWhileTheOtherDatesAppear) {
  orb::testing::GraphsFixture night;  // no sunrise on 1/5 or 12/21 at 70 N
  night.SetSite(70, 1, 5);
  DrawUntilTheWait(night);
  orb::testing::GraphsFixture solstice;
  solstice.SetSite(70, 12, 21);
  DrawUntilTheWait(solstice);
  EXPECT_EQ(night.screen().pixels(), solstice.screen().pixels());

  // 3/21's label above its sunrise point, and 6/21's "noon" above its noon point.
  const auto& s = night.screen();
  const GraphMapping& m = night.g.map;
  for (const auto& [n, azimuth, altitude] : {std::tuple<int16_t, bool, bool>{80, true, false},
                                             std::tuple<int16_t, bool, bool>{172, false, true}}) {
    const model::SolarDay d = SunPathDay(night.g, n);
    const float x = fnx(m, azimuth ? d.SunAz[d.FirstRow] : -10) + 8;
    const float y = fny(m, altitude ? 90 - d.Zn + 5 : 90 - d.Zenith[d.FirstRow] + 5);
    EXPECT_GT(CountColour(s, 12, Round(s.PixelX(x)), Round(s.PixelY(y)), Round(s.PixelX(x + 32)),
                          Round(s.PixelY(y + 8))),
              20)
        << "day " << n;
  }
}

TEST(SunPathNorth, ANoonSunInTheNorthEndsTheHalvesAtTheEdges) {
  orb::testing::GraphsFixture f;  // 30 S: the noon sun is north on all four dates
  f.SetSite(-30, 6, 21);
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  const GraphMapping& m = f.g.map;
  const model::SolarDay d = SunPathDay(f.g, kJuneSolstice);
  ASSERT_EQ(d.An, 180);
  // Close to the edges at the noon altitude ...
  for (const float azimuth : {-178.0f, 178.0f}) {
    const int x = Round(s.PixelX(fnx(m, azimuth)));
    const int y = Round(s.PixelY(fny(m, 90 - d.Zn)));
    EXPECT_TRUE(LitNear(s, x, y)) << azimuth;
  }
  // ... and no path across the middle: only the altitude grid crosses azimuth 0.
  const int x = Round(s.PixelX(fnx(m, 0)));
  for (int altitude = 11; altitude <= 89; ++altitude) {
    if (altitude % 10 == 0 || altitude % 10 == 1 || altitude % 10 == 9) continue;
    EXPECT_FALSE(Lit(s, x, Round(s.PixelY(fny(m, static_cast<float>(altitude)))))) << altitude;
  }
}

// A digest of everything graph b leaves on the screen: pixels and the characters it drew.
uint64_t ScreenDigest(const platform::GraphicsScreen& s) {
  uint64_t h = 1469598103934665603u;  // FNV-1a
  const auto mix = [&](int v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211u; };
  for (const uint8_t p : s.pixels()) mix(p);
  for (const platform::DrawnCharacter& d : s.drawn_characters()) {
    for (const int v : {d.x, d.y, static_cast<int>(d.ch), static_cast<int>(d.colour)}) mix(v);
  }
  return h;
}

// Northern sites keep their picture exactly: the digests of the screens as first drawn.
TEST(SunPathNorth, NorthernPicturesStayAsTheyWere) {
  struct NorthCase {
    bool mono;
    float lat;
    int month, day;
    uint64_t digest;
  };
  for (const NorthCase& c : {NorthCase{false, 40.5f, 6, 21, 13967592269946638440u},
                             NorthCase{true, 40.5f, 6, 21, 3039230093182344274u},
                             NorthCase{false, 40.5f, 5, 1, 11381002869165411297u},
                             NorthCase{false, 65, 11, 3, 3078526718647478105u}}) {
    orb::testing::GraphsFixture f(c.mono ? orb::testing::TestMachine::Mono() : platform::Bios{});
    f.SetSite(c.lat, c.month, c.day);
    DrawUntilTheWait(f);
    EXPECT_EQ(ScreenDigest(f.screen()), c.digest)
        << (c.mono ? "mono " : "colour ") << c.lat << " " << c.month << "/" << c.day;
  }
}

// South of the equator the title names the latitude as south, and "noon" and the current
// date's label stand by the noon point at the edge (the noon sun is north), not due south:
// "noon" under the solstice's noon, the lowest, and the date over its own.
TEST(SunPathNorth, SouthernTitleAndNoonLabelsBySunInTheNorth) {
  orb::testing::GraphsFixture f;
  f.SetSite(-33.9f, 5, 1);
  DrawUntilTheWait(f);
  const auto& s = f.screen();
  const GraphMapping& m = f.g.map;
  const auto py = [&](float y) { return Round(s.PixelY(y)); };
  // NOLINTNEXTLINE(bugprone-integer-division): the band ends on a whole pixel row
  ExpectDrawnAlone(s, 0, 0, s.width() - 1, py(f.g.ui.display.ScreenH / 16) - 2,
                   [&](platform::GraphicsScreen& fresh) {
                     GText(fresh, 0, 0, "Latitude : 33.9 South, Longitude : 74.5", 12);
                   });
  const int16_t current = program::DayNumberWithNotice(f.g.ui, 5, 1);
  struct LabelCase {
    int16_t n;
    float above;  // altitude over the noon point
    int width;    // glyphs
  };
  for (const LabelCase& c : {LabelCase{kJuneSolstice, -3, 4}, LabelCase{current, 5, 3}}) {
    const model::SolarDay d = SunPathDay(f.g, c.n);
    ASSERT_EQ(d.An, 180) << "day " << c.n;
    const float y = fny(m, 90 - d.Zn + c.above);
    const auto pixels_from = [&](float azimuth) {
      const float x = fnx(m, azimuth) + 8;
      return CountColour(s, 12, Round(s.PixelX(x)), py(y), Round(s.PixelX(x + 8.0f * c.width)),
                         py(y + 8));
    };
    EXPECT_EQ(pixels_from(-10), 0) << "day " << c.n;
    EXPECT_GT(pixels_from(-180), 15) << "day " << c.n;
  }
}

}  // namespace
}  // namespace orb::graphs
