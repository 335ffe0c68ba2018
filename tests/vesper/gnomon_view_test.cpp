// The gnomon's picture against the formulas: the shadow's tip drawn cot(altitude) from the foot
// opposite the sun's azimuth, the tip's day-long trace straight east-west at the equinox and
// crossing the noon line once at the solstices, and the numbers printed beside it.
#include "vesper/gnomon_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/precise_angles.h"
#include "model/sun_day.h"
#include "params/param_set.h"
#include "platform/cp437.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/shadow.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

using platform::graphics_mode::kEga640;
using platform::graphics_mode::kMono720;

struct Place {
  const char* name;
  float lat, lloc, lst;
};

const Place kNewYork{"new_york", 40.75f, 73.98f, 75.0f};
const Place kSydney{"sydney", -33.87f, -151.21f, -150.0f};
const Place kQuito{"quito", -0.18f, 78.47f, 75.0f};
const Place kTromso{"tromso", 69.65f, -18.96f, -15.0f};
const Place kMcMurdo{"mcmurdo", -77.85f, -166.67f, -180.0f};

VesperSite SiteAt(const Place& place, float tilt = 30.0f, float surface_azimuth = 0.0f) {
  params::ParamSet p = testing::TestSiteParams(place.lat, place.lloc, place.lst);
  p.Tilt() = tilt;
  p.SurfAz() = surface_azimuth;
  return SiteFrom(p);
}

VesperScene SceneOf(SunSource source, int month, int day, double clock_minutes) {
  VesperScene scene;
  scene.view = VesperView::kGnomon;
  scene.source = source;
  scene.year = 2026;
  scene.month = month;
  scene.day = day;
  scene.clock_minutes = clock_minutes;
  return scene;
}

platform::GraphicsScreen Drawn(int mode, const VesperSite& site, const VesperScene& scene) {
  platform::GraphicsScreen screen;
  screen.SetMode(mode);
  DrawGnomonView(screen, site, scene);
  return screen;
}

struct Pixel {
  int x, y;
};

// The pixels of colour inside the plan's box.
std::vector<Pixel> PixelsOf(const platform::GraphicsScreen& s, const GroundPlan& plan, int colour) {
  std::vector<Pixel> found;
  for (int y = static_cast<int>(plan.top) + 1; y < static_cast<int>(plan.bottom); ++y) {
    for (int x = static_cast<int>(plan.left) + 1; x < static_cast<int>(plan.right); ++x) {
      if (s.Pixel(x, y) == colour) found.push_back({x, y});
    }
  }
  return found;
}

std::string Row(const platform::GraphicsScreen& s, int row) {
  std::string cp437;
  for (int c = 1; c <= 80; ++c) {
    const auto& cell = s.TextAt(row, c);
    cp437 += cell.written ? static_cast<char>(cell.ch) : ' ';
  }
  return platform::Cp437ToUtf8(cp437);
}

struct TipCase {
  Place place;
  SunSource source;
  int month, day;
  double clock_minutes;
};

// Both hemispheres, the equator with the sun near the zenith, a polar day's noon and low
// midnight sun, a sun below the horizon and a polar night; by both suns.
const TipCase kTips[] = {
    {kNewYork, SunSource::kPackage, 6, 21, 10 * 60},
    {kNewYork, SunSource::kPrecise, 6, 21, 16 * 60 + 40},
    {kNewYork, SunSource::kPackage, 12, 21, 14 * 60 + 30},
    {kNewYork, SunSource::kPrecise, 3, 20, 8 * 60},
    {kNewYork, SunSource::kPackage, 6, 21, 23 * 60},
    {kSydney, SunSource::kPackage, 12, 21, 9 * 60},
    {kSydney, SunSource::kPrecise, 6, 21, 12 * 60},
    {kSydney, SunSource::kPrecise, 12, 21, 17 * 60 + 50},
    {kQuito, SunSource::kPackage, 3, 22, 12 * 60 + 15},
    {kQuito, SunSource::kPrecise, 9, 23, 12 * 60 + 15},
    {kQuito, SunSource::kPrecise, 6, 21, 15 * 60},
    {kTromso, SunSource::kPackage, 6, 21, 13 * 60},
    {kTromso, SunSource::kPrecise, 6, 21, 1 * 60},
    {kMcMurdo, SunSource::kPackage, 6, 21, 12 * 60},
};

// The 5 x 5 mark of the tip sits on the pixel nearest the point cot(altitude) from the foot,
// opposite the azimuth (a sun in the south throws the shadow north, up; one in the west throws
// it east, right), on both adapters; a tip outside the picture, or no sun, leaves no mark. The
// sun's own mark stands at the box's rim toward the sun.
TEST(GnomonView, ShadowTipIsDrawnWhereTheFormulasPutIt) {
  int marks = 0;
  for (const int mode : {kEga640, kMono720}) {
    const GroundPlan plan = GnomonPlan(mode);
    const GnomonInks inks = GnomonInksFor(mode);
    for (const TipCase& c : kTips) {
      SCOPED_TRACE(std::string(c.place.name) + " " + std::to_string(c.month) + "/" +
                   std::to_string(c.day) + " minute " + std::to_string(c.clock_minutes) +
                   (c.source == SunSource::kPrecise ? " precise" : " package") + " mode " +
                   std::to_string(mode));
      const VesperSite site = SiteAt(c.place);
      const VesperScene scene = SceneOf(c.source, c.month, c.day, c.clock_minutes);
      const platform::GraphicsScreen s = Drawn(mode, site, scene);
      const model::SunPlace sun =
          SunAt(site, c.source, scene.year, c.month, c.day, c.clock_minutes / 60.0);
      bool inside = false;
      long x = 0, y = 0;
      if (sun.altitude > 0.0) {
        const double length = 1.0 / std::tan(model::Radians(sun.altitude));
        x = std::lround(plan.foot_x + length * model::SinDeg(sun.azimuth) * plan.unit_x);
        y = std::lround(plan.foot_y - length * model::CosDeg(sun.azimuth) * plan.unit_y);
        inside = x - 3 > plan.left && x + 3 < plan.right && y - 3 > plan.top && y + 3 < plan.bottom;
      }
      if (!inks.mono) {
        // Nothing else of the plan has the tip's colour.
        EXPECT_EQ(PixelsOf(s, plan, inks.tip).size(), inside ? 25u : 0u);
      }
      if (sun.altitude > 0.0 && sun.altitude <= kZenithAltitude) {
        // The sun's mark, a filled centre, on the far side of the foot from the tip, but for a sun
        // overhead.
        const PlanPixel mark = SunMarkOf(plan, sun, 9.0);
        for (const int d : {-1, 0, 1}) {
          EXPECT_EQ(s.Pixel(static_cast<int>(std::lround(mark.x)) + d,
                            static_cast<int>(std::lround(mark.y)) + d),
                    inks.sun)
              << "sun mark at " << mark.x << ", " << mark.y;
        }
      }
      if (!inside) continue;
      ++marks;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          EXPECT_EQ(s.Pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy), inks.tip)
              << "at " << x + dx << ", " << y + dy;
        }
      }
    }
  }
  EXPECT_GE(marks, 16);  // most cases put the tip in the picture, on both adapters
}

// The ground's drawing stays in its box: the text column between it and the panel stays blank
// with a low sun's shadow running off to the east or west and the day's trace beyond the box.
TEST(GnomonView, GroundIsCutToItsBox) {
  const TipCase kLowSuns[] = {
      {kNewYork, SunSource::kPackage, 6, 21, 4 * 60 + 45},
      {kNewYork, SunSource::kPrecise, 6, 21, 19 * 60 + 20},
      {kSydney, SunSource::kPackage, 6, 21, 16 * 60 + 45},
      {kTromso, SunSource::kPrecise, 6, 21, 23 * 60},
  };
  for (const int mode : {kEga640, kMono720}) {
    const GroundPlan plan = GnomonPlan(mode);
    for (const TipCase& c : kLowSuns) {
      SCOPED_TRACE(std::string(c.place.name) + " minute " + std::to_string(c.clock_minutes));
      const VesperSite site = SiteAt(c.place);
      const platform::GraphicsScreen s =
          Drawn(mode, site, SceneOf(c.source, c.month, c.day, c.clock_minutes));
      const model::SunPlace sun =
          SunAt(site, c.source, 2026, c.month, c.day, c.clock_minutes / 60.0);
      ASSERT_GT(sun.altitude, 0.0);
      ASSERT_LT(sun.altitude, 10.0);
      int lit = 0;
      for (int y = 0; y < 24 * 14; ++y) {
        for (int x = static_cast<int>(plan.right) + 1; x < static_cast<int>(plan.right) + 9; ++x) {
          lit += s.Pixel(x, y) != 0;
        }
      }
      EXPECT_EQ(lit, 0);
    }
  }
}

// The day of the package's formulas whose declination is nearest 0: March 22, day 81, where
// Cooper's sine is at 360 degrees and Sd is -0.00012 in single precision.
int16_t PackageEquinoxDay() {
  int16_t best = 1;
  for (int16_t n = 1; n <= 365; ++n) {
    if (std::fabs(model::Declination(n)) < std::fabs(model::Declination(best))) best = n;
  }
  return best;
}

// At the equinox the tip runs along the line tan(latitude) from the foot, north of it in the
// north and south of it in the south: every drawn pixel of the trace within a pixel of that
// row. The package's day-81 declination of -0.00012 degree bends the line by a thousandth of a
// pixel at the box's edge. The precise sun's declination moves 0.4 degree a day, some 0.1 degree
// from the equinox instant (March 20, 2026 14:46 UT: 09:46 in New York, 01:46 of the 21st in
// Sydney) to the ends of the trace, which tilts the line: 0.84 pixel at Sydney's box edge, the
// most of these cases.
TEST(GnomonView, EquinoxTraceIsTheEastWestLineAtTanLatitude) {
  ASSERT_EQ(PackageEquinoxDay(), 81);
  const struct {
    Place place;
    SunSource source;
    int month, day;
  } kEquinoxes[] = {
      {kNewYork, SunSource::kPackage, 3, 22}, {kSydney, SunSource::kPackage, 3, 22},
      {kQuito, SunSource::kPackage, 3, 22},   {kNewYork, SunSource::kPrecise, 3, 20},
      {kSydney, SunSource::kPrecise, 3, 21},
  };
  // On EGA, where the trace has an ink of its own.
  const GroundPlan plan = GnomonPlan(kEga640);
  const GnomonInks inks = GnomonInksFor(kEga640);
  for (const auto& c : kEquinoxes) {
    SCOPED_TRACE(std::string(c.place.name) +
                 (c.source == SunSource::kPrecise ? " precise" : " package"));
    // At midnight: no shadow drawn over the trace.
    const platform::GraphicsScreen s =
        Drawn(kEga640, SiteAt(c.place), SceneOf(c.source, c.month, c.day, 0.0));
    const std::vector<Pixel> trace = PixelsOf(s, plan, inks.trace);
    ASSERT_GT(trace.size(), plan.right - plan.left - 40);  // across the whole box
    const double row = plan.foot_y - std::tan(model::Radians(c.place.lat)) * plan.unit_y;
    for (const Pixel& p : trace) {
      EXPECT_LE(std::fabs(p.y - row), 1.0) << "at " << p.x << ", " << p.y;
    }
  }
}

// On the solstices the trace is one branch of a hyperbola, meeting the noon line once, at noon,
// north of the foot where the noon sun is to the south and south of it where it is to the
// north, or never: in the points of the trace and in the drawn pixels of the noon line's column.
// Tromso's midnight sun, 3.1 degrees up, is below the trace's 5 and leaves no second crossing
// south of the foot; its polar night leaves no trace.
TEST(GnomonView, SolsticeTraceCrossesTheNoonLineOnceOrNever) {
  const GroundPlan plan = GnomonPlan(kEga640);
  const GnomonInks inks = GnomonInksFor(kEga640);
  const struct {
    Place place;
    int month;
    int crossings;
    bool noon_shadow_north;
  } kSolstices[] = {
      {kNewYork, 6, 1, true},  {kNewYork, 12, 1, true}, {kSydney, 6, 1, false},
      {kSydney, 12, 1, false}, {kQuito, 6, 1, false},   {kQuito, 12, 1, true},
      {kTromso, 6, 1, true},   {kTromso, 12, 0, true},
  };
  for (const SunSource source : {SunSource::kPackage, SunSource::kPrecise}) {
    for (const auto& c : kSolstices) {
      SCOPED_TRACE(std::string(c.place.name) + " " + std::to_string(c.month) +
                   (source == SunSource::kPrecise ? " precise" : " package"));
      const VesperSite site = SiteAt(c.place);
      int crossings = 0;
      for (const ShadowRun& run : ShadowTraceOfDay(site, source, 2026, c.month, 21)) {
        // Wherever the trace comes within 3 degrees of the noon line, it is on the noon
        // shadow's side of the foot: a polar day's run ends at midnight, where a crossing south
        // of the foot would fall between its last point and its first.
        for (const GroundPoint& p : run) {
          if (std::fabs(p.east) > 0.05 * std::fabs(p.north)) continue;
          EXPECT_EQ(p.north > 0.0, c.noon_shadow_north) << p.east << ", " << p.north;
        }
        for (size_t k = 1; k < run.size(); ++k) {
          if ((run[k - 1].east < 0.0) == (run[k].east < 0.0)) continue;
          ++crossings;
          EXPECT_EQ(run[k].north > 0.0, c.noon_shadow_north);
        }
      }
      EXPECT_EQ(crossings, c.crossings);

      const platform::GraphicsScreen s = Drawn(kEga640, site, SceneOf(source, c.month, 21, 0.0));
      // The trace's pixels in the noon line's column, its hour marks with it, in runs of rows.
      std::vector<int> rows;
      for (const int colour : {inks.trace, inks.hour_mark}) {
        for (const Pixel& p : PixelsOf(s, plan, colour)) {
          if (p.x == static_cast<int>(plan.foot_x)) rows.push_back(p.y);
        }
      }
      std::sort(rows.begin(), rows.end());
      int runs_of_rows = rows.empty() ? 0 : 1;
      for (size_t k = 1; k < rows.size(); ++k) runs_of_rows += rows[k] - rows[k - 1] > 3;
      EXPECT_EQ(runs_of_rows, c.crossings);
      if (!rows.empty()) {
        EXPECT_EQ(rows.front() < plan.foot_y, c.noon_shadow_north);
      }
    }
  }
}

std::string Trimmed(const std::string& text) {
  const size_t from = text.find_first_not_of(' ');
  if (from == std::string::npos) return "";
  return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

double NumberAfter(const std::string& row, const std::string& label) {
  const size_t at = row.find(label);
  if (at == std::string::npos) return NAN;
  return std::strtod(row.c_str() + at + label.size(), nullptr);
}

// The panel prints the numbers the picture is drawn from: the shadow length is the cot of the
// altitude printed, the incidence is the sun's on orb.dft's surface, and where noon is, in the
// sky and year views' words (overhead within the sun's radius of the zenith) with the way the
// noon shadow points. Under the incidence, row 16 says "sun behind the plane" above 90 degrees
// while the sun is up, and "no sun on the plane" while it is down, whatever the angle; a sun
// below the horizon and a polar night say on row 8 there is no shadow.
TEST(GnomonView, PanelPrintsTheSunTheShadowAndTheIncidence) {
  constexpr const char* kSouth = "Noon sun to the south";
  constexpr const char* kNorth = "Noon sun to the north";
  constexpr const char* kPointsNorth = "noon shadow points north";
  constexpr const char* kPointsSouth = "noon shadow points south";
  const struct {
    Place place;
    float tilt, surface_azimuth;
    SunSource source;
    int month, day;
    double clock_minutes;
    const char* noon;         // row 10, trimmed
    const char* noon_shadow;  // row 11, trimmed
    const char* no_shadow;    // row 8 when there is no shadow, or null
    const char* plane;        // row 16, trimmed
  } kPanels[] = {
      {kNewYork, 40.0f, 0.0f, SunSource::kPackage, 6, 21, 10 * 60, kSouth, kPointsNorth, nullptr,
       ""},
      {kNewYork, 90.0f, 180.0f, SunSource::kPackage, 12, 21, 12 * 60, kSouth, kPointsNorth, nullptr,
       "sun behind the plane"},
      {kSydney, 30.0f, 180.0f, SunSource::kPrecise, 12, 21, 8 * 60, kNorth, kPointsSouth, nullptr,
       ""},
      {kSydney, 90.0f, 0.0f, SunSource::kPrecise, 6, 21, 13 * 60, kNorth, kPointsSouth, nullptr,
       "sun behind the plane"},
      {kNewYork, 30.0f, 0.0f, SunSource::kPrecise, 6, 21, 22 * 60, kSouth, kPointsNorth,
       "Sun below horizon: no shadow", "no sun on the plane"},
      {kNewYork, 90.0f, 180.0f, SunSource::kPackage, 6, 21, 21 * 60, kSouth, kPointsNorth,
       "Sun below horizon: no shadow", "no sun on the plane"},
      // Quito's noon sun 0.22 degree from the zenith, and the package's in it.
      {kQuito, 0.0f, 0.0f, SunSource::kPrecise, 3, 20, 12 * 60 + 20, "Noon sun overhead",
       "no shadow at noon", nullptr, ""},
      {kQuito, 0.0f, 0.0f, SunSource::kPackage, 3, 22, 12 * 60 + 20, "Noon sun overhead",
       "no shadow at noon", nullptr, ""},
      {kMcMurdo, 30.0f, 0.0f, SunSource::kPackage, 6, 21, 12 * 60, "The sun does not rise", "",
       "Polar night: no sun today", "no sun on the plane"},
  };
  for (const auto& c : kPanels) {
    SCOPED_TRACE(c.place.name);
    const VesperSite site = SiteAt(c.place, c.tilt, c.surface_azimuth);
    const VesperScene scene = SceneOf(c.source, c.month, c.day, c.clock_minutes);
    const platform::GraphicsScreen s = Drawn(kEga640, site, scene);
    const double altitude = NumberAfter(Row(s, 6), "Solar Altitude:");
    const model::SunPlace sun = SunAt(site, c.source, 2026, c.month, c.day, c.clock_minutes / 60);
    EXPECT_NEAR(altitude, sun.altitude, 0.005);
    EXPECT_NEAR(NumberAfter(Row(s, 7), "Solar Azimuth :"), sun.azimuth, 0.005);
    EXPECT_EQ(Trimmed(Row(s, 10)), c.noon);
    EXPECT_EQ(Trimmed(Row(s, 11)), c.noon_shadow);
    const double incidence = NumberAfter(Row(s, 15), "Incidence     :");
    EXPECT_NEAR(incidence, IncidenceAt(site, c.source, 2026, c.month, c.day, c.clock_minutes / 60),
                0.005);
    EXPECT_EQ(Trimmed(Row(s, 16)), c.plane);
    if (c.no_shadow) {
      EXPECT_EQ(Trimmed(Row(s, 8)), c.no_shadow);
      continue;
    }
    const double length = NumberAfter(Row(s, 8), "Shadow length :");
    // The altitude printed to 0.005 degree: the length to that much of cot's slope.
    const double slope = 1.0 / std::pow(std::sin(model::Radians(altitude)), 2);
    EXPECT_NEAR(length, 1.0 / std::tan(model::Radians(altitude)),
                0.005 + slope * model::Radians(0.005));
  }
}

// The clock time is the scene's, marked DST on a day of daylight saving as the sky view marks it,
// and the solar time the track's at it, both hh:mm of the minute begun, the solar time brought into
// the day it falls in past midnight.
TEST(GnomonView, PanelPrintsTheClockAndSolarTime) {
  const struct {
    Place place;
    bool dst;
    SunSource source;
    int month, day;
    double clock_minutes;
    const char* clock;  // row 4, trimmed
  } kClocks[] = {
      {kNewYork, true, SunSource::kPackage, 6, 21, 13 * 60, "Clock time    :  13:00 DST"},
      {kNewYork, true, SunSource::kPrecise, 6, 21, 7 * 60 + 5, "Clock time    :  07:05 DST"},
      {kNewYork, false, SunSource::kPackage, 6, 21, 13 * 60, "Clock time    :  13:00"},
      {kSydney, false, SunSource::kPrecise, 12, 21, 23 * 60 + 55, "Clock time    :  23:55"},
  };
  for (const auto& c : kClocks) {
    SCOPED_TRACE(c.clock);
    const VesperSite site =
        testing::TestSite(c.place.lat, c.place.lloc, c.place.lst, c.dst ? 1 : 0, 365);
    const platform::GraphicsScreen s =
        Drawn(kEga640, site, SceneOf(c.source, c.month, c.day, c.clock_minutes));
    EXPECT_EQ(Trimmed(Row(s, 4)), c.clock);
    const SunDayTrack track = TrackOfDay(site, c.source, 2026, c.month, c.day);
    const double solar = SolarHourAt(track, c.clock_minutes / 60.0);
    const long minutes = (static_cast<long>(std::floor(solar * 60.0)) + 1440) % 1440;
    char want[32];
    std::snprintf(want, sizeof want, "Solar time    :  %02ld:%02ld", minutes / 60, minutes % 60);
    EXPECT_EQ(Trimmed(Row(s, 5)), want);
  }
}

// The pixels of text row 25, where the loop writes its help line.
std::vector<uint8_t> Row25(const platform::GraphicsScreen& s) {
  const auto from =
      static_cast<std::ptrdiff_t>(24 * platform::GraphicsScreen::kCellHeight) * s.width();
  return {s.pixels().begin() + from, s.pixels().end()};
}

// The view draws the same pixels and texts for the same scene, whatever it drew before, and
// leaves the help line's row alone, and the colours it was written in.
TEST(GnomonView, SameSceneSamePixelsAndRow25Untouched) {
  for (const int mode : {kEga640, kMono720}) {
    platform::GraphicsScreen s;
    s.SetMode(mode);
    s.FilledBox(0, 24 * 14, static_cast<float>(s.width() - 1), static_cast<float>(s.height() - 1),
                3);
    s.SetColor(14, 1);
    const std::vector<uint8_t> before = Row25(s);
    const VesperSite site = SiteAt(kNewYork);
    const VesperScene scene = SceneOf(SunSource::kPrecise, 6, 21, 15 * 60);
    DrawGnomonView(s, site, scene);
    const std::vector<uint8_t> first = s.pixels();
    std::vector<std::string> first_text;
    for (int row = 1; row <= 24; ++row) first_text.push_back(Row(s, row));
    // A night between: its notes stand on rows the afternoon leaves blank.
    DrawGnomonView(s, site, SceneOf(SunSource::kPrecise, 12, 21, 2 * 60));
    DrawGnomonView(s, site, scene);
    EXPECT_EQ(s.pixels(), first);
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(Row(s, row), first_text[row - 1]) << row;
    EXPECT_EQ(Row25(s), before);
    EXPECT_EQ(s.foreground(), 14);
    EXPECT_EQ(s.background(), 1);
  }
}

// On the mono screen, with one ink, the faint rings are dotted and the noon line dashed, so
// that they read apart from the solid trace and shadow; on EGA they are whole in their colours.
// Counted over ring 3's south-west quarter and the noon line's southern half, which a winter
// midnight at New York leaves clear of the trace.
TEST(GnomonView, MonoDrawsTheFaintLinesDottedAndTheNoonLineDashed) {
  const struct {
    int mode;
    double ring_low, ring_high;  // share of ring 3's points lit in its ink
    double noon_low, noon_high;  // share of the noon line's pixels lit in its ink
  } kModes[] = {{kEga640, 0.95, 1.0, 0.95, 1.0}, {kMono720, 0.2, 0.5, 0.4, 0.6}};
  for (const auto& m : kModes) {
    SCOPED_TRACE(m.mode);
    const GroundPlan plan = GnomonPlan(m.mode);
    const GnomonInks inks = GnomonInksFor(m.mode);
    const platform::GraphicsScreen s =
        Drawn(m.mode, SiteAt(kNewYork), SceneOf(SunSource::kPackage, 12, 21, 0.0));
    int ring_points = 0, ring_lit = 0;
    for (double t = 190.0; t < 260.0; t += 0.25) {
      const PlanPixel p = PlanPixelOf(plan, {3.0 * model::CosDeg(t), 3.0 * model::SinDeg(t)});
      ++ring_points;
      ring_lit += s.Pixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))) ==
                  inks.faint;
    }
    const double ring_share = static_cast<double>(ring_lit) / ring_points;
    EXPECT_GE(ring_share, m.ring_low);
    EXPECT_LE(ring_share, m.ring_high);
    int noon_pixels = 0, noon_lit = 0;
    for (int y = static_cast<int>(plan.foot_y) + 10; y < static_cast<int>(plan.bottom) - 30; ++y) {
      ++noon_pixels;
      noon_lit += s.Pixel(static_cast<int>(plan.foot_x), y) == inks.noon_line;
    }
    const double noon_share = static_cast<double>(noon_lit) / noon_pixels;
    EXPECT_GE(noon_share, m.noon_low);
    EXPECT_LE(noon_share, m.noon_high);
  }
}

}  // namespace
}  // namespace orb::vesper
