// The sky view's pixels against the sun of the scene: the disc and each clock hour's mark are
// found in the drawn screen and must lie where SkyPixel puts SunAt's place, on both adapters,
// at sites of both hemispheres, the equator, a polar day and a polar night, with the package's
// formulas and the precise sun; and what it prints is SunAt's and the day's.
#include "vesper/sky_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

using platform::GraphicsScreen;
namespace graphics_mode = platform::graphics_mode;

struct ViewCase {
  const char* name;
  float lat, lloc, lst;
  int month, day;
  bool dst;  // daylight saving over the whole year
  SunSource source;
  int year;
  int clock_minutes;
  const char*
      noon;  // where the noon sun stands: "north", "south", "overhead"; none on a polar night
};

// Clock times on the half hour keep the disc clear of the hour marks.
const ViewCase kCases[] = {
    {"new_york_june_morning", 40.75f, 73.98f, 75.0f, 6, 21, false, SunSource::kPackage, 2026,
     10 * 60 + 30, "south"},
    {"new_york_june_precise", 40.75f, 73.98f, 75.0f, 6, 21, false, SunSource::kPrecise, 2026,
     15 * 60 + 30, "south"},
    {"new_york_march_dst", 40.75f, 73.98f, 75.0f, 3, 21, true, SunSource::kPackage, 2026,
     8 * 60 + 30, "south"},
    {"new_york_june_night", 40.75f, 73.98f, 75.0f, 6, 21, false, SunSource::kPackage, 2026,
     23 * 60 + 30, "south"},
    {"sydney_december", -33.87f, -151.21f, -150.0f, 12, 21, false, SunSource::kPackage, 2026,
     16 * 60 + 30, "north"},
    {"sydney_july_precise", -33.87f, -151.21f, -150.0f, 7, 4, false, SunSource::kPrecise, 2031,
     9 * 60 + 30, "north"},
    // South of the equator, but the sun of 9/23 stands south of it: noon to the south.
    {"quito_september", -0.18f, 78.47f, 75.0f, 9, 23, false, SunSource::kPackage, 2026,
     12 * 60 + 30, "south"},
    {"tromso_polar_day_midnight", 69.65f, -18.96f, -15.0f, 6, 21, false, SunSource::kPackage, 2026,
     30, "south"},
    {"tromso_polar_day_precise", 69.65f, -18.96f, -15.0f, 6, 21, false, SunSource::kPrecise, 2026,
     23 * 60 + 30, "south"},
    {"mcmurdo_polar_night", -77.85f, -166.67f, -180.0f, 6, 21, false, SunSource::kPackage, 2026,
     12 * 60, nullptr},
    {"mcmurdo_polar_day_precise", -77.85f, -166.67f, -180.0f, 12, 21, false, SunSource::kPrecise,
     2026, 20 * 60 + 30, "north"},
    // The package's declination on 6/21 is 23.45 degree to 2e-4: the noon sun in the zenith.
    {"tropic_of_cancer_june", 23.45f, 0.0f, 0.0f, 6, 21, false, SunSource::kPackage, 2026,
     12 * 60 + 30, "overhead"},
};

constexpr int kModes[] = {graphics_mode::kEga640, graphics_mode::kMono720};

VesperSite SiteOf(const ViewCase& c) {
  return testing::TestSite(c.lat, c.lloc, c.lst, c.dst ? 1 : 0, 365);
}

VesperScene SceneOf(const ViewCase& c) {
  VesperScene scene;
  scene.source = c.source;
  scene.year = c.year;
  scene.month = c.month;
  scene.day = c.day;
  scene.clock_minutes = c.clock_minutes;
  return scene;
}

model::SunPlace SunOf(const ViewCase& c, double clock_hour) {
  return SunAt(SiteOf(c), c.source, c.year, c.month, c.day, clock_hour);
}

struct Drawn {
  GraphicsScreen screen;
  SkyProjection sky;
};

void Draw(const ViewCase& c, int mode, Drawn& d) {
  d.screen.SetMode(mode);
  DrawSkyView(d.screen, SiteOf(c), SceneOf(c));
  d.sky = SkyViewProjection(mode);
}

// A solid spot of the picture: the pixels of the sky's part of the screen whose whole square
// of 2 reach + 1 pixels is lit, joined where they touch, and their centroid. A line or a glyph
// is too thin to leave any at reach 1, an hour mark too small to leave any at reach 2.
struct Spot {
  double x = 0.0;
  double y = 0.0;
  int size = 0;
};

std::vector<Spot> SolidSpots(const GraphicsScreen& s, int reach) {
  const int width = (kSkyTextColumn - 1) * s.cell_width();
  const int height = 24 * GraphicsScreen::kCellHeight;
  const auto solid = [&](int x, int y) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        if (s.Pixel(x + dx, y + dy) == 0) return false;
      }
    }
    return true;
  };
  std::vector<char> core(static_cast<size_t>(width) * height, 0);
  for (int y = reach; y < height - reach; ++y) {
    for (int x = reach; x < width - reach; ++x)
      core[static_cast<size_t>(y) * width + x] = solid(x, y);
  }
  std::vector<Spot> spots;
  std::vector<int> stack;
  for (int start = 0; start < width * height; ++start) {
    if (!core[start]) continue;
    Spot spot;
    double sx = 0.0, sy = 0.0;
    core[start] = 0;
    stack.push_back(start);
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % width, y = at / width;
      sx += x;
      sy += y;
      ++spot.size;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const int next = ny * width + nx;
          if (core[next]) {
            core[next] = 0;
            stack.push_back(next);
          }
        }
      }
    }
    spot.x = sx / spot.size;
    spot.y = sy / spot.size;
    spots.push_back(spot);
  }
  return spots;
}

// The hours the day's path marks: every whole clock hour from sunrise to sunset at which the
// sun is up, one day's worth on a polar day.
std::vector<int> MarkedHours(const ViewCase& c) {
  const SunDayTrack track = TrackOfDay(SiteOf(c), c.source, c.year, c.month, c.day);
  std::vector<int> hours;
  if (track.kind == model::DaylightKind::kPolarNight) return hours;
  const int first = static_cast<int>(std::ceil(track.rise));
  for (int h = first; h <= track.set && h - first < 24; ++h) {
    if (SunOf(c, h).altitude >= 0.0) hours.push_back(h);
  }
  return hours;
}

// Whether the glyphs drawn spell text left to right, centred within reach pixels of at.
bool LabelNear(const GraphicsScreen& s, const std::string& text, SkyPoint at, double reach) {
  const platform::DrawnCharacters& drawn = s.drawn_characters();
  const auto drawn_at = [&](uint8_t ch, int x, int y) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const platform::DrawnCharacter& c) {
      return c.ch == ch && c.x == x && c.y == y;
    });
  };
  for (const platform::DrawnCharacter& first : drawn) {
    bool spelt = true;
    for (size_t i = 0; i < text.size() && spelt; ++i) {
      spelt = drawn_at(static_cast<uint8_t>(text[i]), first.x + 8 * static_cast<int>(i), first.y);
    }
    const double x = first.x + 4.0 * static_cast<double>(text.size());
    const double y = first.y + 4.0;
    if (spelt && std::hypot(x - at.x, y - at.y) <= reach) return true;
  }
  return false;
}

std::string RowText(const GraphicsScreen& s, int row) {
  std::string text;
  for (int col = kSkyTextColumn; col <= GraphicsScreen::kCols; ++col) {
    text += static_cast<char>(s.TextAt(row, col).ch);
  }
  return text;
}

// The number after the row's colon.
double NumberOf(const std::string& row) {
  const size_t colon = row.find(':');
  EXPECT_NE(colon, std::string::npos) << row;
  return std::strtod(row.c_str() + colon + 1, nullptr);
}

std::string ClockOf(double minutes) {
  const long m = ((static_cast<long>(std::floor(minutes)) % 1440) + 1440) % 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", m / 60, m % 60);
  return text;
}

TEST(SkyView, SunDiscIsCentredWhereSunAtPutsItAndAbsentBelowTheHorizon) {
  int discs = 0, absent = 0;
  for (const ViewCase& c : kCases) {
    const model::SunPlace sun = SunOf(c, c.clock_minutes / 60.0);
    for (const int mode : kModes) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      Drawn d;
      Draw(c, mode, d);
      const std::vector<Spot> spots = SolidSpots(d.screen, 2);
      const bool below = RowText(d.screen, 10).starts_with("Sun below the horizon");
      EXPECT_EQ(below, sun.altitude < 0.0);
      if (sun.altitude < 0.0) {
        EXPECT_TRUE(spots.empty());
        ++absent;
        continue;
      }
      ++discs;
      ASSERT_EQ(spots.size(), 1u);
      const SkyPoint want = SkyPixel(d.sky, sun);
      EXPECT_NEAR(spots[0].x, want.x, 1.0);
      EXPECT_NEAR(spots[0].y, want.y, 1.0);
    }
  }
  // The table holds both kinds.
  EXPECT_GT(discs, 0);
  EXPECT_GT(absent, 0);
}

TEST(SkyView, EachClockHourIsMarkedWhereSunAtPutsItAndLabelled) {
  for (const ViewCase& c : kCases) {
    const std::vector<int> hours = MarkedHours(c);
    for (const int mode : kModes) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      Drawn d;
      Draw(c, mode, d);
      std::vector<Spot> marks;
      for (const Spot& s : SolidSpots(d.screen, 1)) {
        // A mark's core is 3 pixels or more (5 on the monochrome screen), the disc's far larger;
        // a glyph of a label where it crosses a line can leave a pixel or two.
        if (s.size >= 3 && s.size <= 12) marks.push_back(s);
      }
      EXPECT_EQ(marks.size(), hours.size());
      for (const int h : hours) {
        const SkyPoint want = SkyPixel(d.sky, SunOf(c, h));
        bool found = false;
        for (const Spot& m : marks) {
          found |= std::fabs(m.x - want.x) <= 1.0 && std::fabs(m.y - want.y) <= 1.0;
        }
        EXPECT_TRUE(found) << "hour " << h << " at " << want.x << ", " << want.y;
        // Its label beside it, the clock hour of the day.
        EXPECT_TRUE(LabelNear(d.screen, std::to_string(h % 24), want, 22.0)) << "hour " << h;
      }
    }
  }
}

TEST(SkyView, PrintsTheSunsPlaceAndTimesOfTheScene) {
  for (const ViewCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Drawn d;
    Draw(c, graphics_mode::kEga640, d);
    const model::SunPlace sun = SunOf(c, c.clock_minutes / 60.0);
    const SunDayTrack track = TrackOfDay(SiteOf(c), c.source, c.year, c.month, c.day);
    // Two decimals shown: equal to half the last digit, and the single precision it is
    // printed from.
    EXPECT_NEAR(NumberOf(RowText(d.screen, 7)), sun.altitude, 0.005 + 1e-4);
    EXPECT_NEAR(NumberOf(RowText(d.screen, 8)), sun.azimuth, 0.005 + 1e-4);
    EXPECT_TRUE(RowText(d.screen, 7).starts_with("Solar Altitude"));
    EXPECT_TRUE(RowText(d.screen, 8).starts_with("Solar Azimuth"));
    EXPECT_NE(RowText(d.screen, 9).find("from south, west +"), std::string::npos);

    EXPECT_NE(RowText(d.screen, 4).find(ClockOf(c.clock_minutes)), std::string::npos);
    EXPECT_EQ(RowText(d.screen, 4).find("DST") != std::string::npos, c.dst);
    const double solar = SolarHourAt(track, c.clock_minutes / 60.0) * 60.0;
    EXPECT_NE(RowText(d.screen, 5).find(ClockOf(solar)), std::string::npos);
    char date[8];
    std::snprintf(date, sizeof date, "%02d/%02d", c.month, c.day);
    EXPECT_NE(RowText(d.screen, 3).find(date), std::string::npos);

    const std::string source = c.source == SunSource::kPackage
                                   ? "Sun: package formulas"
                                   : "Sun: precise sun " + std::to_string(c.year);
    EXPECT_TRUE(RowText(d.screen, 19).starts_with(source));
    EXPECT_NEAR(NumberOf(RowText(d.screen, 17)), std::fabs(c.lat), 0.005);
    EXPECT_NE(RowText(d.screen, 17).find(c.lat < 0.0f ? " S" : " N"), std::string::npos);
    EXPECT_NEAR(NumberOf(RowText(d.screen, 18)), std::fabs(c.lloc), 0.005);
    EXPECT_NE(RowText(d.screen, 18).find(c.lloc < 0.0f ? " E" : " W"), std::string::npos);

    // Where the noon sun stands; nothing of the kind on a polar night.
    const std::string noon = RowText(d.screen, 15);
    if (track.kind == model::DaylightKind::kPolarNight) {
      EXPECT_NE(RowText(d.screen, 12).find("Polar night"), std::string::npos);
      EXPECT_EQ(noon.find("Noon sun"), std::string::npos);
    } else {
      const std::string want = std::string(c.noon) == "overhead"
                                   ? "Noon sun overhead"
                                   : "Noon sun to the " + std::string(c.noon);
      EXPECT_TRUE(noon.starts_with(want)) << noon;
    }
  }
}

// The sky's frame as sky places it: every degree of the horizon lit within a pixel, and the
// compass letters just outside it, N above, S below, E left, W right.
void ExpectSkyFrame(const GraphicsScreen& screen, const SkyProjection& sky) {
  for (double azimuth = -180.0; azimuth < 180.0; azimuth += 1.0) {
    const SkyPoint rim = SkyPixel(sky, 0.0, azimuth);
    bool lit = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        lit |= screen.Pixel(static_cast<int>(std::lround(rim.x)) + dx,
                            static_cast<int>(std::lround(rim.y)) + dy) != 0;
      }
    }
    EXPECT_TRUE(lit) << azimuth;
  }

  struct Letter {
    const char* text;
    SkyPoint centre;
  } const letters[] = {
      {"N", {sky.centre_x, sky.centre_y - sky.radius_y - 8.0}},
      {"S", {sky.centre_x, sky.centre_y + sky.radius_y + 8.0}},
      {"E", {sky.centre_x - sky.radius_x - 8.0, sky.centre_y}},
      {"W", {sky.centre_x + sky.radius_x + 8.0, sky.centre_y}},
  };
  for (const Letter& l : letters) {
    EXPECT_TRUE(LabelNear(screen, l.text, l.centre, 1.0)) << l.text;
  }
}

TEST(SkyView, SkyIsRoundOnTheMonitorWithTheCompassAroundIt) {
  for (const int mode : kModes) {
    SCOPED_TRACE(mode);
    Drawn d;
    Draw(kCases[0], mode, d);
    const float aspect =
        mode == graphics_mode::kEga640 ? platform::kPixelAspectEga : platform::kPixelAspectMono;
    EXPECT_NEAR(d.sky.radius_x / d.sky.radius_y, aspect, 1e-6);
    // The sky and its letters stay left of the printed values and above text row 25.
    const double text_left = (kSkyTextColumn - 1) * d.screen.cell_width();
    EXPECT_LT(d.sky.centre_x + d.sky.radius_x + 16.0, text_left);
    EXPECT_GT(d.sky.centre_x - d.sky.radius_x, 16.0);
    EXPECT_GT(d.sky.centre_y - d.sky.radius_y, 16.0);
    EXPECT_LT(d.sky.centre_y + d.sky.radius_y + 16.0, 24.0 * GraphicsScreen::kCellHeight);

    ExpectSkyFrame(d.screen, d.sky);
  }
}

TEST(SkyView, FrameFollowsAnyProjection) {
  for (const int mode : kModes) {
    SCOPED_TRACE(mode);
    GraphicsScreen screen;
    screen.SetMode(mode);
    const SkyProjection sky = MakeSkyProjection(
        300.0, 170.0, 90.0,
        mode == graphics_mode::kEga640 ? platform::kPixelAspectEga : platform::kPixelAspectMono);
    DrawSkyFrame(screen, sky);
    ExpectSkyFrame(screen, sky);
  }
}

TEST(SkyView, FaintLinesAreDottedAndTheHorizonSolid) {
  for (const int mode : kModes) {
    SCOPED_TRACE(mode);
    Drawn d;
    Draw(kCases[0], mode, d);
    const auto lit_share = [&](double altitude) {
      int lit = 0, all = 0;
      for (double azimuth = -180.0; azimuth < 180.0; azimuth += 0.5, ++all) {
        const SkyPoint at = SkyPixel(d.sky, altitude, azimuth);
        lit += d.screen.Pixel(static_cast<int>(std::floor(at.x + 0.5)),
                              static_cast<int>(std::floor(at.y + 0.5))) != 0;
      }
      return static_cast<double>(lit) / all;
    };
    // Drawn in chords, the horizon misses some of the circle's own pixels by one.
    EXPECT_GT(lit_share(0.0), 0.75);
    for (const double ring : {30.0, 60.0}) {
      EXPECT_GT(lit_share(ring), 0.1) << ring;
      EXPECT_LT(lit_share(ring), 0.5) << ring;
    }
  }
}

// The first 24 text rows' pixels, the view's, and the 25th's, the help line's.
std::vector<uint8_t> PixelRows(const GraphicsScreen& s, bool help_line) {
  const auto split = s.pixels().begin() +
                     static_cast<std::ptrdiff_t>(24) * GraphicsScreen::kCellHeight * s.width();
  return help_line ? std::vector<uint8_t>(split, s.pixels().end())
                   : std::vector<uint8_t>(s.pixels().begin(), split);
}

TEST(SkyView, SameSceneGivesTheSamePixelsAndLeavesTheHelpLineAlone) {
  for (const int mode : kModes) {
    SCOPED_TRACE(mode);
    Drawn fresh;
    Draw(kCases[4], mode, fresh);
    // Over another picture, with the help line written.
    Drawn over;
    Draw(kCases[7], mode, over);
    over.screen.Locate(25, 1);
    over.screen.SetColor(14, 0);
    over.screen.Print("help line");
    const std::vector<uint8_t> help_line = PixelRows(over.screen, true);
    DrawSkyView(over.screen, SiteOf(kCases[4]), SceneOf(kCases[4]));
    EXPECT_EQ(PixelRows(over.screen, false), PixelRows(fresh.screen, false));
    EXPECT_EQ(PixelRows(over.screen, true), help_line);
    for (int row = 1; row <= 24; ++row) {
      for (int col = 1; col <= GraphicsScreen::kCols; ++col) {
        EXPECT_EQ(over.screen.TextAt(row, col), fresh.screen.TextAt(row, col)) << row << "," << col;
      }
    }
    EXPECT_EQ(over.screen.TextAt(25, 1).ch, 'h');
    // The colours the help line was written in come back.
    EXPECT_EQ(over.screen.foreground(), 14);
  }
}

}  // namespace
}  // namespace orb::vesper
