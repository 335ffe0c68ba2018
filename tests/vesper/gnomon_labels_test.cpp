// The gnomon view's labels (the clock hours on the trace, the rings' numbers, the noon line's
// name) against everything else on the ground: in the pixels none lies on the stick, the shadow,
// the sun's mark, the trace or its hour dots, nor on another label; in a terminal's symbols none
// shows in a cell that a line of the ground (the box, the east-west and noon lines, a ring, the
// trace, the shadow, the dots) runs through, at these scenes, which leave room for that. None of
// them is lost for it: every ring keeps its number and noon its hour.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/terminal/braille_renderer.h"
#include "tests/vesper/vesper_symbols.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/gnomon_view.h"
#include "vesper/shadow.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

using platform::GraphicsScreen;
using platform::graphics_mode::kEga640;
using platform::graphics_mode::kMono720;

struct LabelCase {
  const char* name;
  float lat, lloc, lst;
  int month, day;
  int clock_minutes;
};

const LabelCase kCases[] = {
    {"new_york_june_noon", 40.75f, 73.98f, 75.0f, 6, 21, 12 * 60},
    {"new_york_june_morning", 40.75f, 73.98f, 75.0f, 6, 21, 9 * 60 + 10},
    {"new_york_december_noon", 40.75f, 73.98f, 75.0f, 12, 21, 12 * 60},
    {"new_york_equinox_afternoon", 40.75f, 73.98f, 75.0f, 3, 21, 15 * 60},
    {"quito_equinox_noon", -0.18f, 78.47f, 75.0f, 3, 21, 12 * 60},
    {"sydney_june_noon", -33.87f, -151.21f, -150.0f, 6, 21, 12 * 60},
    {"sydney_december_afternoon", -33.87f, -151.21f, -150.0f, 12, 21, 15 * 60 + 30},
    {"tromso_midnight_sun", 69.65f, -18.96f, -15.0f, 6, 21, 0},
    {"tromso_june_noon", 69.65f, -18.96f, -15.0f, 6, 21, 12 * 60},
};

VesperSite SiteOf(const LabelCase& c) {
  return testing::TestSite(c.lat, c.lloc, c.lst);
}

VesperScene SceneOf(const LabelCase& c) {
  VesperScene scene;
  scene.view = VesperView::kGnomon;
  scene.month = c.month;
  scene.day = c.day;
  scene.clock_minutes = c.clock_minutes;
  return scene;
}

// A label as drawn: its characters' glyph cells one after the other on one row.
struct DrawnLabel {
  std::string text;
  int x = 0, y = 0;  // the first glyph cell's top left pixel
  int colour = 0;
  // The glyphs' pixels: columns x+1 .. x+8n-1, rows y .. y+7.
  double left() const { return x + 1.0; }
  double right() const { return x + 8.0 * static_cast<double>(text.size()) - 1.0; }
  double top() const { return y; }
  double bottom() const { return y + 7.0; }
};

// The labels drawn on the ground, the compass letters at its edge left out.
std::vector<DrawnLabel> GroundLabels(const GraphicsScreen& screen, const GroundPlan& plan) {
  std::vector<DrawnLabel> labels;
  for (const platform::DrawnCharacter& d : screen.drawn_characters()) {
    if (d.x > plan.right || d.y > plan.bottom) continue;
    if (!labels.empty() && labels.back().y == d.y && labels.back().colour == d.colour &&
        d.x == labels.back().x + 8 * static_cast<int>(labels.back().text.size())) {
      labels.back().text += static_cast<char>(d.ch);
      continue;
    }
    labels.push_back({std::string(1, static_cast<char>(d.ch)), d.x, d.y, d.colour});
  }
  std::erase_if(labels, [](const DrawnLabel& l) {
    return l.text == "N" || l.text == "S" || l.text == "E" || l.text == "W";
  });
  return labels;
}

// Whether the segment a-b comes within gap pixels of the label's glyphs.
bool Touches(const DrawnLabel& l, PlanPixel a, PlanPixel b, double gap) {
  GroundPlan box;
  box.left = l.left() - gap;
  box.right = l.right() + gap;
  box.top = l.top() - gap;
  box.bottom = l.bottom() + gap;
  return ClipToPlan(box, a, b).has_value();
}

bool Touches(const DrawnLabel& l, PlanPixel p, double gap) {
  return Touches(l, p, p, gap);
}

bool Overlap(const DrawnLabel& a, const DrawnLabel& b) {
  return a.left() <= b.right() + 1.0 && b.left() <= a.right() + 1.0 &&
         a.top() <= b.bottom() + 1.0 && b.top() <= a.bottom() + 1.0;
}

// The hour dots of the day: where the tip stands at each whole clock hour the trace covers.
std::vector<PlanPixel> HourDots(const VesperSite& site, const VesperScene& scene,
                                const GroundPlan& plan) {
  std::vector<PlanPixel> dots;
  const SunDayTrack track = TrackOfDay(site, scene.source, scene.year, scene.month, scene.day);
  if (track.kind == model::DaylightKind::kPolarNight) return dots;
  const bool polar_day = track.kind == model::DaylightKind::kPolarDay;
  const double from = polar_day ? track.noon - 12.0 : track.rise;
  const double to = polar_day ? track.noon + 12.0 : track.set;
  for (int h = static_cast<int>(std::ceil(from)); h <= static_cast<int>(std::floor(to)); ++h) {
    const model::SunPlace sun = SunAt(site, scene.source, scene.year, scene.month, scene.day, h);
    if (sun.altitude < kTraceLowestAltitude) continue;
    if (const std::optional<GroundPoint> tip = ShadowTip(sun)) {
      dots.push_back(PlanPixelOf(plan, *tip));
    }
  }
  return dots;
}

TEST(GnomonLabels, StayOffTheStickTheShadowTheTraceItsDotsAndEachOther) {
  for (const LabelCase& c : kCases) {
    const VesperSite site = SiteOf(c);
    const VesperScene scene = SceneOf(c);
    const model::SunPlace sun =
        SunAt(site, scene.source, scene.year, scene.month, scene.day, scene.clock_minutes / 60.0);
    const std::vector<ShadowRun> trace =
        ShadowTraceOfDay(site, scene.source, scene.year, scene.month, scene.day);
    for (const int mode : {kEga640, kMono720}) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      GraphicsScreen screen;
      screen.SetMode(mode);
      DrawGnomonView(screen, site, scene);
      const GroundPlan plan = GnomonPlan(mode);
      const std::vector<DrawnLabel> labels = GroundLabels(screen, plan);
      const PlanPixel foot = PlanPixelOf(plan, {0.0, 0.0});
      const std::optional<GroundPoint> tip = ShadowTip(sun);
      const std::vector<PlanPixel> dots = HourDots(site, scene, plan);

      std::set<std::string> texts;
      for (size_t i = 0; i < labels.size(); ++i) {
        const DrawnLabel& l = labels[i];
        SCOPED_TRACE("label " + l.text);
        texts.insert(l.text);
        // The stick's foot and the shadow, three pixels wide, with its tip.
        EXPECT_FALSE(Touches(l, foot, 3.0)) << "on the stick";
        if (tip) {
          EXPECT_FALSE(Touches(l, foot, PlanPixelOf(plan, *tip), 2.0)) << "on the shadow";
          EXPECT_FALSE(Touches(l, PlanPixelOf(plan, *tip), 3.0)) << "on the tip";
        }
        if (sun.altitude > 0.0) {
          EXPECT_FALSE(Touches(l, SunMarkOf(plan, sun, 9.0), 6.0)) << "on the sun's mark";
        }
        for (const PlanPixel& dot : dots) {
          EXPECT_FALSE(Touches(l, dot, 2.0)) << "on the dot at " << dot.x << "," << dot.y;
        }
        bool on_trace = false;
        for (const ShadowRun& run : trace) {
          for (size_t k = 1; k < run.size(); ++k) {
            on_trace = on_trace ||
                       Touches(l, PlanPixelOf(plan, run[k - 1]), PlanPixelOf(plan, run[k]), 1.0);
          }
        }
        EXPECT_FALSE(on_trace) << "on the trace";
        for (size_t j = i + 1; j < labels.size(); ++j) {
          EXPECT_FALSE(Overlap(l, labels[j])) << "on the label " << labels[j].text;
        }
      }
      for (const char* ring : {"1", "2", "3", "4"}) EXPECT_TRUE(texts.count(ring)) << ring;
      if (sun.altitude > kTraceLowestAltitude && c.clock_minutes == 12 * 60) {
        EXPECT_TRUE(texts.count("12")) << "noon's hour";
      }
    }
  }
}

// Whether the cell holds a lit pixel that no drawn character's glyph lights: a line, a dot or
// a mark of the picture, which a character shown in the cell would hide.
bool CellHasDrawing(const GraphicsScreen& screen, int row, int col) {
  const int width = screen.cell_width();
  const int left = col * width, top = row * GraphicsScreen::kCellHeight;
  std::vector<bool> glyph(static_cast<size_t>(width) * GraphicsScreen::kCellHeight, false);
  for (const platform::DrawnCharacter& d : screen.drawn_characters()) {
    const platform::Glyph8& bitmap = GraphicsScreen::Glyph8x8(d.ch);
    for (int gy = 0; gy < 8; ++gy) {
      for (int k = 0; k < 7; ++k) {
        if (((bitmap[gy] >> (7 - k)) & 1) == 0) continue;
        const int x = d.x + 1 + k - left, y = d.y + gy - top;
        if (x >= 0 && x < width && y >= 0 && y < GraphicsScreen::kCellHeight) {
          glyph[static_cast<size_t>(y) * width + x] = true;
        }
      }
    }
  }
  for (int y = 0; y < GraphicsScreen::kCellHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      if (screen.Pixel(left + x, top + y) != 0 && !glyph[static_cast<size_t>(y) * width + x]) {
        return true;
      }
    }
  }
  return false;
}

TEST(GnomonLabels, InSymbolsShowOffTheCellsOfTheGroundsLines) {
  for (const LabelCase& c : kCases) {
    const VesperSite site = SiteOf(c);
    const VesperScene scene = SceneOf(c);
    for (const int mode : {kEga640, kMono720}) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      GraphicsScreen screen;
      screen.SetMode(mode);
      DrawGnomonView(screen, site, scene);
      const platform::terminal::SymbolPicture picture = testing::SymbolsOf(screen);
      const GroundPlan plan = GnomonPlan(mode);

      // Every label's character that shows on the ground, the compass letters at its edge
      // left out.
      const int last_col = static_cast<int>(plan.right) / screen.cell_width();
      const int last_row = static_cast<int>(plan.bottom) / GraphicsScreen::kCellHeight;
      for (int row = 0; row <= last_row; ++row) {
        for (int col = 0; col <= last_col; ++col) {
          const char32_t ch = testing::CellAt(picture, row, col).ch;
          if (ch < U'!' || ch > U'~' || ch == U'N' || ch == U'S' || ch == U'E' || ch == U'W') {
            continue;
          }
          EXPECT_FALSE(CellHasDrawing(screen, row, col))
              << "'" << static_cast<char>(ch) << "' at row " << row + 1 << " column " << col + 1;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orb::vesper
