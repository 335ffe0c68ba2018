#include "vesper/shadow.h"

#include <algorithm>
#include <cmath>

#include "model/precise_angles.h"
#include "platform/graphics_screen.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

namespace {

// The picture's box: text columns 1-50, rows 1-24, and a stick height of 36 pixel rows, so
// that rings of 1 to 4 heights fit on both adapters.
constexpr int kPlanColumns = 50;
constexpr int kPlanRows = 24;
constexpr double kUnitRows = 36.0;

}  // namespace

std::optional<GroundPoint> ShadowTip(const model::SunPlace& sun) {
  if (sun.altitude <= 0.0) return std::nullopt;
  const double length = 1.0 / std::tan(model::Radians(sun.altitude));
  // The sun stands azimuth degrees west of south; the shadow falls the other way.
  return GroundPoint{length * model::SinDeg(sun.azimuth), length * model::CosDeg(sun.azimuth)};
}

std::vector<ShadowRun> ShadowTraceOfDay(const VesperSite& site, SunSource source, int year,
                                        int month, int day) {
  const SunDayTrack track = TrackOfDay(site, source, year, month, day);
  std::vector<ShadowRun> runs;
  if (track.kind == model::DaylightKind::kPolarNight) return runs;
  const double from = track.kind == model::DaylightKind::kPolarDay ? track.noon - 12.0 : track.rise;
  const double to = track.kind == model::DaylightKind::kPolarDay ? track.noon + 12.0 : track.set;
  const int steps = static_cast<int>(std::floor((to - from) * 60.0 / kTraceStepMinutes));
  bool in_run = false;
  for (int k = 0; k <= steps; ++k) {
    const double clock = from + k * kTraceStepMinutes / 60.0;
    const model::SunPlace sun = SunAt(site, source, year, month, day, clock);
    const std::optional<GroundPoint> tip = ShadowTip(sun);
    if (sun.altitude < kTraceLowestAltitude || !tip) {
      in_run = false;
      continue;
    }
    if (!in_run) runs.emplace_back();
    in_run = true;
    runs.back().push_back(*tip);
  }
  return runs;
}

GroundPlan GnomonPlan(int mode) {
  const bool mono = mode == platform::graphics_mode::kMono720;
  const double cell_width = mono ? 9.0 : 8.0;
  const double aspect = mono ? platform::kPixelAspectMono : platform::kPixelAspectEga;
  GroundPlan plan;
  plan.left = 0.0;
  plan.top = 0.0;
  plan.right = kPlanColumns * cell_width - 1.0;
  plan.bottom = kPlanRows * platform::GraphicsScreen::kCellHeight - 1.0;
  // The foot on whole pixels, so that the noon line is one column.
  plan.foot_x = std::floor((plan.left + plan.right) / 2.0);
  plan.foot_y = std::floor((plan.top + plan.bottom) / 2.0);
  plan.unit_y = kUnitRows;
  plan.unit_x = kUnitRows * aspect;
  return plan;
}

PlanPixel PlanPixelOf(const GroundPlan& plan, GroundPoint p) {
  return {plan.foot_x + p.east * plan.unit_x, plan.foot_y - p.north * plan.unit_y};
}

std::optional<PlanSegment> ClipToPlan(const GroundPlan& plan, PlanPixel a, PlanPixel b) {
  // Liang and Barsky: the segment a + t (b - a), t in 0..1, against each edge of the box.
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - plan.left, plan.right - a.x, a.y - plan.top, plan.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;  // parallel to the edge and outside it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return std::nullopt;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return std::nullopt;
      if (t < t1) t1 = t;
    }
  }
  return PlanSegment{{a.x + t0 * dx, a.y + t0 * dy}, {a.x + t1 * dx, a.y + t1 * dy}};
}

PlanPixel SunMarkOf(const GroundPlan& plan, const model::SunPlace& sun, double margin) {
  GroundPlan inner = plan;
  inner.left += margin;
  inner.top += margin;
  inner.right -= margin;
  inner.bottom -= margin;
  // Far enough toward the sun to leave any box, then cut back to the inner one.
  const PlanPixel foot = PlanPixelOf(plan, {0.0, 0.0});
  const double reach =
      4.0 * (plan.right - plan.left + plan.bottom - plan.top) / std::min(plan.unit_x, plan.unit_y);
  const PlanPixel far =
      PlanPixelOf(plan, {-reach * model::SinDeg(sun.azimuth), -reach * model::CosDeg(sun.azimuth)});
  const std::optional<PlanSegment> s = ClipToPlan(inner, foot, far);
  return s ? s->b : foot;
}

}  // namespace orb::vesper
