#include "vesper/gnomon_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/precise_angles.h"
#include "vesper/gnomon_panel.h"
#include "vesper/shadow.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

namespace {

constexpr double kSunMarkMargin = 9.0;  // pixels inside the plan's box
constexpr double kLabelsApart = 22.0;   // pixels between hour labels on the trace
constexpr int kDotSpacing = 3;          // pixels between the dots of a faint line on mono

// A ring of radius heights round the foot: round on the monitor, faint.
void Ring(const GroundPainter& p, double radius) {
  const PlanPixel c = PlanPixelOf(p.plan, {0.0, 0.0});
  if (!p.inks.mono) {
    p.screen.Circle(static_cast<float>(c.x), static_cast<float>(c.y),
                    static_cast<float>(radius * p.plan.unit_x), p.inks.faint);
    return;
  }
  // Dots every few pixels along the ellipse.
  const double rx = radius * p.plan.unit_x, ry = radius * p.plan.unit_y;
  const int dots = static_cast<int>(2.0 * model::kPrecisePi * std::max(rx, ry) / kDotSpacing);
  for (int k = 0; k < dots; ++k) {
    const double t = 2.0 * model::kPrecisePi * k / dots;
    p.screen.PSet(static_cast<float>(std::round(c.x + rx * std::cos(t))),
                  static_cast<float>(std::round(c.y - ry * std::sin(t))), p.inks.faint);
  }
}

uint16_t FaintStyle(const GnomonInks& inks) {
  return inks.mono ? 0x8888 : 0xFFFF;
}

// The ground: the box, the compass, the east-west line and rings of 1-4 heights (faint), the
// noon line (the north-south line through the foot) and where the noon shadow falls on it.
void DrawGround(const GroundPainter& p, const SunDayTrack& track, const model::SunPlace& noon_sun) {
  const GroundPlan& plan = p.plan;
  p.screen.Box(static_cast<float>(plan.left), static_cast<float>(plan.top),
               static_cast<float>(plan.right), static_cast<float>(plan.bottom), p.inks.frame);
  for (int r = 1; r <= 4; ++r) {
    Ring(p, r);
    const PlanPixel at = PlanPixelOf(plan, {static_cast<double>(r), 0.0});
    // Inside the ring, above the east-west line, clear of the box's edge.
    p.Text(at.x - 9.0, at.y - 9.0, std::to_string(r), p.inks.faint);
  }
  p.Segment({plan.left, plan.foot_y}, {plan.right, plan.foot_y}, p.inks.faint, FaintStyle(p.inks));
  p.Segment({plan.foot_x, plan.top}, {plan.foot_x, plan.bottom}, p.inks.noon_line,
            p.inks.mono ? 0xFF00 : 0xFFFF);
  p.Text(plan.foot_x + 4.0, plan.top + 3.0, "N", p.inks.label);
  p.Text(plan.foot_x + 4.0, plan.bottom - 10.0, "S", p.inks.label);
  p.Text(plan.right - 10.0, plan.foot_y + 3.0, "E", p.inks.label);
  p.Text(plan.left + 3.0, plan.foot_y + 3.0, "W", p.inks.label);
  // The noon line's label at the end the noon shadow points to, on a day it falls on it.
  if (track.kind == model::DaylightKind::kPolarNight || noon_sun.altitude > kZenithAltitude) {
    return;
  }
  const bool shadow_north = std::fabs(noon_sun.azimuth) < 90.0;
  const double y = shadow_north ? plan.top + 14.0 : plan.bottom - 22.0;
  p.Text(plan.foot_x + 4.0, y, "noon line", p.inks.noon_line);
}

// The day's trace of the tip, and a mark at each whole clock hour on it. The hours are labelled
// where their labels stay apart and inside the box: every third hour (noon among them) first,
// then the others where room is left.
void DrawTrace(const GroundPainter& p, const std::vector<ShadowRun>& runs, const VesperSite& site,
               const VesperScene& scene, const SunDayTrack& track) {
  for (const ShadowRun& run : runs) {
    for (size_t k = 1; k < run.size(); ++k) p.Ground(run[k - 1], run[k], p.inks.trace);
  }
  if (track.kind == model::DaylightKind::kPolarNight) return;
  const bool polar_day = track.kind == model::DaylightKind::kPolarDay;
  const double from = polar_day ? track.noon - 12.0 : track.rise;
  const double to = polar_day ? track.noon + 12.0 : track.set;
  struct HourMark {
    int hour;
    PlanPixel at;
  };
  std::vector<HourMark> marks;
  for (int hour = static_cast<int>(std::ceil(from)); hour <= static_cast<int>(std::floor(to));
       ++hour) {
    const model::SunPlace sun = SunAt(site, scene.source, scene.year, scene.month, scene.day, hour);
    if (sun.altitude < kTraceLowestAltitude) continue;
    const std::optional<GroundPoint> tip = ShadowTip(sun);
    if (!tip) continue;
    marks.push_back({hour, PlanPixelOf(p.plan, *tip)});
    p.Dot(marks.back().at, 1, p.inks.hour_mark);
  }
  std::vector<PlanPixel> labelled;
  for (const bool third : {true, false}) {
    for (const HourMark& m : marks) {
      const int shown = ((m.hour % 24) + 24) % 24;
      if ((shown % 3 == 0) != third) continue;
      const PlanPixel at = m.at;
      const bool inside = at.x > p.plan.left + 4 && at.x < p.plan.right - 24 &&
                          at.y > p.plan.top + 4 && at.y < p.plan.bottom - 14;
      const bool apart = std::none_of(labelled.begin(), labelled.end(), [&](PlanPixel l) {
        return std::hypot(at.x - l.x, at.y - l.y) <= kLabelsApart;
      });
      if (!inside || !apart) continue;
      p.Text(at.x + 3.0, at.y + 3.0, std::to_string(shown), p.inks.hour_label);
      labelled.push_back(at);
    }
  }
}

// The sun, where its direction leaves the ground's box, opposite the shadow: a ring of radius
// 5 round a filled centre.
void DrawSunMark(const GroundPainter& p, const model::SunPlace& sun) {
  // A sun in the zenith stands over the stick, in no direction.
  if (sun.altitude <= 0.0 || sun.altitude > kZenithAltitude) return;
  const PlanPixel at = SunMarkOf(p.plan, sun, kSunMarkMargin);
  p.Dot(at, 2, p.inks.sun);
  p.screen.Circle(static_cast<float>(std::round(at.x)), static_cast<float>(std::round(at.y)), 5.0f,
                  p.inks.sun);
}

// The stick seen from above, its shadow at the clock time and the tip.
void DrawShadow(const GroundPainter& p, const std::optional<GroundPoint>& tip) {
  const PlanPixel foot = PlanPixelOf(p.plan, {0.0, 0.0});
  if (tip) {
    const PlanPixel end = PlanPixelOf(p.plan, *tip);
    // Three pixels wide: doubled beside itself across its steeper axis.
    const bool steep = std::fabs(end.y - foot.y) > std::fabs(end.x - foot.x);
    for (const double side : {-1.0, 0.0, 1.0}) {
      const double dx = steep ? side : 0.0, dy = steep ? 0.0 : side;
      p.Segment({foot.x + dx, foot.y + dy}, {end.x + dx, end.y + dy}, p.inks.shadow);
    }
  }
  // The tip over the foot, where a sun near the zenith puts it.
  p.Dot(foot, 2, p.inks.shadow);
  if (tip) p.Dot(PlanPixelOf(p.plan, *tip), 2, p.inks.tip);
}

}  // namespace

void DrawGnomonView(platform::GraphicsScreen& screen, const VesperSite& site,
                    const VesperScene& scene) {
  // The loop writes its help line after the view, in colours of its own choosing.
  const int foreground = screen.foreground();
  const int background = screen.background();
  screen.ResetWindow();
  screen.FilledBox(0.0f, 0.0f, static_cast<float>(screen.width() - 1),
                   static_cast<float>(24 * platform::GraphicsScreen::kCellHeight - 1), 0);
  const GnomonInks inks = GnomonInksFor(screen.mode());
  const GroundPlan plan = GnomonPlan(screen.mode());
  const GroundPainter painter{screen, plan, inks};

  const GnomonMoment m = GnomonMomentOf(site, scene);
  DrawGround(painter, m.track, m.noon_sun);
  DrawTrace(painter, ShadowTraceOfDay(site, scene.source, scene.year, scene.month, scene.day), site,
            scene, m.track);
  DrawSunMark(painter, m.sun);
  DrawShadow(painter, m.tip);
  DrawGnomonPanel(screen, inks, site, scene, m);
  screen.SetColor(foreground, background);
}

}  // namespace orb::vesper
