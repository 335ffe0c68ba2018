// The sky view as a terminal without a pixel protocol shows it, in braille cells: the sun's
// disc, a few dots of one row where the path runs through the same cells, must read as the
// sun, a character of its own in the cell of its centre, with each hour label still whole
// beside it, on both adapters, whether the disc stands between hour marks or on one; and only
// there, not in the vector picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/svg_picture.h"
#include "platform/terminal/braille_renderer.h"
#include "tests/vesper/vesper_symbols.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/sky_view.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

using platform::GraphicsScreen;
namespace graphics_mode = platform::graphics_mode;

constexpr char32_t kSunSymbol = U'\u263C';  // CP437's 15

struct SymbolCase {
  const char* name;
  float lat, lloc, lst;
  int month, day;
  int clock_minutes;
};

const SymbolCase kCases[] = {
    {"new_york_june_noon", 40.75f, 73.98f, 75.0f, 6, 21, 12 * 60},
    {"new_york_june_half_past_one", 40.75f, 73.98f, 75.0f, 6, 21, 13 * 60 + 30},
    {"new_york_just_after_sunrise", 40.75f, 73.98f, 75.0f, 6, 21, 4 * 60 + 40},
    {"sydney_june_noon", -33.87f, -151.21f, -150.0f, 6, 21, 12 * 60},
    {"tromso_midnight_sun", 69.65f, -18.96f, -15.0f, 6, 21, 0},
    {"quito_equinox_noon", -0.18f, 78.47f, 75.0f, 3, 21, 12 * 60},
};

VesperSite SiteOf(const SymbolCase& c) {
  return testing::TestSite(c.lat, c.lloc, c.lst);
}

VesperScene SceneOf(const SymbolCase& c) {
  VesperScene scene;
  scene.month = c.month;
  scene.day = c.day;
  scene.clock_minutes = c.clock_minutes;
  return scene;
}

// Row `row` (from 1) of the picture as UTF-32.
std::u32string RowOf(const platform::terminal::SymbolPicture& picture, int row) {
  std::u32string text;
  for (int col = 1; col <= GraphicsScreen::kCols; ++col) {
    text += testing::CellAt(picture, row - 1, col - 1).ch;
  }
  return text;
}

// Whether the hour's digits stand together on some row of the sky, with no digit just
// before or after them.
bool HourLabelShown(const platform::terminal::SymbolPicture& picture, int hour) {
  const std::string digits = std::to_string(hour);
  const std::u32string label(digits.begin(), digits.end());
  const auto is_digit = [](char32_t ch) { return ch >= U'0' && ch <= U'9'; };
  for (int row = 1; row <= 24; ++row) {
    const std::u32string text = RowOf(picture, row).substr(0, kSkyTextColumn - 1);
    for (size_t at = text.find(label); at != std::u32string::npos; at = text.find(label, at + 1)) {
      const bool alone_before = at == 0 || !is_digit(text[at - 1]);
      const size_t end = at + label.size();
      const bool alone_after = end >= text.size() || !is_digit(text[end]);
      if (alone_before && alone_after) return true;
    }
  }
  return false;
}

TEST(SkySymbols, SunShowsAsItsSymbolInItsCellWithTheHourLabelsWhole) {
  for (const SymbolCase& c : kCases) {
    const VesperSite site = SiteOf(c);
    const VesperScene scene = SceneOf(c);
    const SunDayTrack track = TrackOfDay(site, scene.source, scene.year, c.month, c.day);
    const model::SunPlace sun =
        SunAt(site, scene.source, scene.year, c.month, c.day, c.clock_minutes / 60.0);
    ASSERT_GE(sun.altitude, 0.0) << c.name;
    for (const int mode : {graphics_mode::kEga640, graphics_mode::kMono720}) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      GraphicsScreen screen;
      screen.SetMode(mode);
      DrawSkyView(screen, site, scene);
      const platform::terminal::SymbolPicture picture = testing::SymbolsOf(screen);

      const SkyPoint at = SkyPixel(SkyViewProjection(mode), sun);
      const int row = static_cast<int>(at.y) / GraphicsScreen::kCellHeight + 1;
      const int col = static_cast<int>(at.x) / screen.cell_width() + 1;
      const platform::terminal::SymbolCell& cell = testing::CellAt(picture, row - 1, col - 1);
      EXPECT_EQ(cell.ch, kSunSymbol) << "row " << row << " column " << col;
      if (mode == graphics_mode::kEga640) {
        EXPECT_EQ(cell.fg, 14);  // the disc's yellow
      }
      int suns = 0;
      for (const platform::terminal::SymbolCell& any : picture) suns += any.ch == kSunSymbol;
      EXPECT_EQ(suns, 1);

      const int first = static_cast<int>(std::ceil(track.rise));
      for (int h = first; h <= track.set && h - first < 24; ++h) {
        if (SunAt(site, scene.source, scene.year, c.month, c.day, h).altitude < 0.0) continue;
        EXPECT_TRUE(HourLabelShown(picture, ((h % 24) + 24) % 24)) << "hour " << h;
      }
    }
  }
}

// The sun's character is for the cells alone: a picture drawn as vectors (the SVG export) has
// the disc, and a character under it would show its rays past the disc's rim.
TEST(SkySymbols, VectorPictureHasTheDiscWithoutTheSunsCharacter) {
  const SymbolCase& c = kCases[0];
  for (const int mode : {graphics_mode::kEga640, graphics_mode::kMono720}) {
    SCOPED_TRACE(mode);
    GraphicsScreen recorded;
    recorded.SetMode(mode);
    recorded.RecordDrawing(true);
    DrawSkyView(recorded, SiteOf(c), SceneOf(c));
    const std::string svg = platform::SvgPicture(recorded);
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(svg.find("\u263C"), std::string::npos);
    EXPECT_EQ(svg.find("&#9788;"), std::string::npos);

    GraphicsScreen plain;
    plain.SetMode(mode);
    DrawSkyView(plain, SiteOf(c), SceneOf(c));
    EXPECT_EQ(recorded.pixels(), plain.pixels());
  }
}

}  // namespace
}  // namespace orb::vesper
