#include "vesper/gnomon_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/precise_angles.h"
#include "vesper/gnomon_labels.h"
#include "vesper/gnomon_panel.h"
#include "vesper/shadow.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

namespace {

constexpr double kSunMarkMargin = 9.0;      // pixels inside the plan's box
constexpr double kLabelsApart = 22.0;       // pixels between hour labels on the trace
constexpr double kLabelCloseBy = 17.0;      // pixels from an hour's dot to its label's centre
constexpr double kLabelNearerOther = 0.75;  // beyond that, no other dot this much nearer
constexpr int kDotSpacing = 3;              // pixels between the dots of a faint line on mono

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

// The ground: the box, the compass, the east-west line and rings of 1-4 heights (faint) and the
// noon line (the north-south line through the foot).
void DrawGround(const GroundPainter& p) {
  const GroundPlan& plan = p.plan;
  p.screen.Box(static_cast<float>(plan.left), static_cast<float>(plan.top),
               static_cast<float>(plan.right), static_cast<float>(plan.bottom), p.inks.frame);
  for (int r = 1; r <= 4; ++r) Ring(p, r);
  p.Segment({plan.left, plan.foot_y}, {plan.right, plan.foot_y}, p.inks.faint, FaintStyle(p.inks));
  p.Segment({plan.foot_x, plan.top}, {plan.foot_x, plan.bottom}, p.inks.noon_line,
            p.inks.mono ? 0xFF00 : 0xFFFF);
  p.Text(plan.foot_x + 4.0, plan.top + 3.0, "N", p.inks.label);
  p.Text(plan.foot_x + 4.0, plan.bottom - 10.0, "S", p.inks.label);
  p.Text(plan.right - 10.0, plan.foot_y + 3.0, "E", p.inks.label);
  p.Text(plan.left + 3.0, plan.foot_y + 3.0, "W", p.inks.label);
}

// Draws text at the first free of the spots, if any (free in the cells too, if required), and
// holds its place.
bool PutLabel(const GroundPainter& p, GroundLabels& labels, const std::vector<LabelSpot>& spots,
              const std::string& text, int colour, bool cells_required = false) {
  const std::optional<LabelSpot> spot = labels.Find(spots, text.size(), cells_required);
  if (!spot) return false;
  p.Text(spot->x, spot->y, text, colour);
  labels.Take(*spot, text.size());
  return true;
}

// Each ring's number beside the east-west line where it crosses the ring: inside it or outside,
// under the line or over it, in the east or the west, or by the noon line in the south.
void DrawRingNumbers(const GroundPainter& p, GroundLabels& labels) {
  const GroundPlan& plan = p.plan;
  const int foot_x = static_cast<int>(plan.foot_x), foot_y = static_cast<int>(plan.foot_y);
  for (int r = 1; r <= 4; ++r) {
    const int east = static_cast<int>(std::lround(plan.foot_x + r * plan.unit_x));
    const int west = static_cast<int>(std::lround(plan.foot_x - r * plan.unit_x));
    const int south = static_cast<int>(std::lround(plan.foot_y + r * plan.unit_y));
    std::vector<LabelSpot> spots;
    for (const int y : {foot_y + 3, foot_y - 11, foot_y + 17, foot_y - 19}) {
      for (const int x : {east - 12, east - 16, east - 20, east + 4, east + 8, west + 4, west + 8,
                          west + 12, west - 12, west - 16}) {
        spots.push_back({x, y});
      }
    }
    for (const int y : {south - 11, south + 3, south - 18}) {
      for (const int x : {foot_x + 4, foot_x - 12}) spots.push_back({x, y});
    }
    PutLabel(p, labels, spots, std::to_string(r), p.inks.faint);
  }
}

// The noon line's name at the end the noon shadow points to, on a day it falls on it.
void DrawNoonLineName(const GroundPainter& p, GroundLabels& labels, const SunDayTrack& track,
                      const model::SunPlace& noon_sun) {
  if (track.kind == model::DaylightKind::kPolarNight || noon_sun.altitude > kZenithAltitude) {
    return;
  }
  const GroundPlan& plan = p.plan;
  const std::string name = "noon line";
  const bool shadow_north = std::fabs(noon_sun.azimuth) < 90.0;
  const int right = static_cast<int>(plan.foot_x) + 4;
  const int left = static_cast<int>(plan.foot_x) - 4 - 8 * static_cast<int>(name.size());
  std::vector<LabelSpot> spots;
  for (int k = 0; k < 12; ++k) {
    const int y = shadow_north ? static_cast<int>(plan.top) + 14 + 7 * k
                               : static_cast<int>(plan.bottom) - 22 - 7 * k;
    spots.push_back({right, y});
    spots.push_back({left, y});
  }
  PutLabel(p, labels, spots, name, p.inks.noon_line);
}

// The tip's place at each whole clock hour of the trace.
struct HourMark {
  int hour;
  PlanPixel at;
};

// The day's trace of the tip, and a dot at each whole clock hour on it.
std::vector<HourMark> DrawTrace(const GroundPainter& p, const std::vector<ShadowRun>& runs,
                                const VesperSite& site, const VesperScene& scene,
                                const SunDayTrack& track) {
  for (const ShadowRun& run : runs) {
    for (size_t k = 1; k < run.size(); ++k) p.Ground(run[k - 1], run[k], p.inks.trace);
  }
  std::vector<HourMark> marks;
  if (track.kind == model::DaylightKind::kPolarNight) return marks;
  const bool polar_day = track.kind == model::DaylightKind::kPolarDay;
  const double from = polar_day ? track.noon - 12.0 : track.rise;
  const double to = polar_day ? track.noon + 12.0 : track.set;
  for (int hour = static_cast<int>(std::ceil(from)); hour <= static_cast<int>(std::floor(to));
       ++hour) {
    const model::SunPlace sun = SunAt(site, scene.source, scene.year, scene.month, scene.day, hour);
    if (sun.altitude < kTraceLowestAltitude) continue;
    const std::optional<GroundPoint> tip = ShadowTip(sun);
    if (!tip) continue;
    marks.push_back({hour, PlanPixelOf(p.plan, *tip)});
    p.Dot(marks.back().at, 1, p.inks.hour_mark);
  }
  return marks;
}

// The clock hours' numbers beside their dots where they stay apart: every third hour (noon
// among them) first, then the others where room is left, in a terminal's cells too; each on the
// side of the trace away from the foot, which the shadow never sweeps, where it is free.
void DrawHourLabels(const GroundPainter& p, GroundLabels& labels,
                    const std::vector<HourMark>& marks) {
  std::vector<PlanPixel> labelled;
  const PlanPixel foot = PlanPixelOf(p.plan, {0.0, 0.0});
  for (const bool third : {true, false}) {
    for (const HourMark& m : marks) {
      const int shown = ((m.hour % 24) + 24) % 24;
      if ((shown % 3 == 0) != third) continue;
      const PlanPixel at = m.at;
      const bool inside = at.x > p.plan.left + 4 && at.x < p.plan.right - 4 &&
                          at.y > p.plan.top + 4 && at.y < p.plan.bottom - 4;
      const bool apart = std::none_of(labelled.begin(), labelled.end(), [&](PlanPixel l) {
        return std::hypot(at.x - l.x, at.y - l.y) <= kLabelsApart;
      });
      if (!inside || !apart) continue;
      const std::string text = std::to_string(shown);
      // The hours between, their dots close together, close by their own or else not much
      // nearer another, so that each reads as its hour's.
      std::vector<LabelSpot> spots = SpotsAround(at, foot, text.size());
      std::erase_if(spots, [&](LabelSpot s) {
        if (third) return false;
        const double cx = s.x + 4.0 * static_cast<double>(text.size()), cy = s.y + 4.0;
        const double own = std::hypot(cx - at.x, cy - at.y);
        return own > kLabelCloseBy &&
               std::any_of(marks.begin(), marks.end(), [&](const HourMark& other) {
                 return other.hour != m.hour &&
                        std::hypot(cx - other.at.x, cy - other.at.y) < kLabelNearerOther * own;
               });
      });
      if (PutLabel(p, labels, spots, text, p.inks.hour_label, !third)) {
        labelled.push_back(at);
      }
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
  DrawGround(painter);
  const std::vector<HourMark> marks =
      DrawTrace(painter, ShadowTraceOfDay(site, scene.source, scene.year, scene.month, scene.day),
                site, scene, m.track);
  DrawSunMark(painter, m.sun);
  DrawShadow(painter, m.tip);
  // The labels last, each clear of all drawn before it.
  GroundLabels labels(screen, plan);
  DrawRingNumbers(painter, labels);
  DrawNoonLineName(painter, labels, m.track, m.noon_sun);
  DrawHourLabels(painter, labels, marks);
  DrawGnomonPanel(screen, inks, site, scene, m);
  screen.SetColor(foreground, background);
}

}  // namespace orb::vesper
