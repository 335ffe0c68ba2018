#include "vesper/gnomon_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "graphs/glyph_text.h"
#include "model/precise_angles.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "vesper/shadow.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

namespace {

using platform::Cp437;
using runtime::Using;

constexpr int kPanelCol = 52;            // the texts beside the plan
constexpr int kInsetTopRow = 17;         // the surface's plan, rows 17-24 of the panel
constexpr double kInsetUnitRows = 18.0;  // pixel rows per unit of the surface's plan
constexpr double kSunMarkMargin = 9.0;   // pixels inside the plan's box
constexpr double kLabelsApart = 22.0;    // pixels between hour labels on the trace
constexpr int kDotSpacing = 3;           // pixels between the dots of a faint line on mono
// A noon sun this high is in the zenith: no noon shadow to point anywhere (the package's arc
// cosine puts it there within 0.18 degree).
constexpr double kZenithAltitude = 89.95;

struct Painter {
  platform::GraphicsScreen& screen;
  const GroundPlan& plan;
  const GnomonInks& inks;

  void Segment(PlanPixel a, PlanPixel b, int colour, uint16_t style = 0xFFFF) const {
    const std::optional<PlanSegment> s = ClipToPlan(plan, a, b);
    if (!s) return;
    screen.Line(static_cast<float>(s->a.x), static_cast<float>(s->a.y), static_cast<float>(s->b.x),
                static_cast<float>(s->b.y), colour, style);
  }
  void Ground(GroundPoint a, GroundPoint b, int colour, uint16_t style = 0xFFFF) const {
    Segment(PlanPixelOf(plan, a), PlanPixelOf(plan, b), colour, style);
  }
  // A small filled square centred on the pixel nearest p, when p is in the plan.
  void Dot(PlanPixel p, int half, int colour) const {
    if (p.x < plan.left || p.x > plan.right || p.y < plan.top || p.y > plan.bottom) return;
    const float x = std::round(static_cast<float>(p.x)), y = std::round(static_cast<float>(p.y));
    screen.FilledBox(x - half, y - half, x + half, y + half, colour);
  }
  void Text(double x, double y, std::string_view text, int colour) const {
    // GText's first cell starts 8 pixels right of its x.
    graphs::GText(screen, static_cast<float>(x) - 8.0f, static_cast<float>(y), text, colour);
  }
};

// A ring of radius heights round the foot: round on the monitor, faint.
void Ring(const Painter& p, double radius) {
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
void DrawGround(const Painter& p, const SunDayTrack& track, const model::SunPlace& noon_sun) {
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
void DrawTrace(const Painter& p, const std::vector<ShadowRun>& runs, const VesperSite& site,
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
void DrawSunMark(const Painter& p, const model::SunPlace& sun) {
  // A sun in the zenith stands over the stick, in no direction.
  if (sun.altitude <= 0.0 || sun.altitude > kZenithAltitude) return;
  const PlanPixel at = SunMarkOf(p.plan, sun, kSunMarkMargin);
  p.Dot(at, 2, p.inks.sun);
  p.screen.Circle(static_cast<float>(std::round(at.x)), static_cast<float>(std::round(at.y)), 5.0f,
                  p.inks.sun);
}

// The stick seen from above, its shadow at the clock time and the tip.
void DrawShadow(const Painter& p, const std::optional<GroundPoint>& tip) {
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

// hh:mm with a leading zero.
std::string TwoDigitTime(double hours) {
  const double minutes_total = std::floor(hours * 60.0 + 1e-6);
  const long wrapped = (static_cast<long>(minutes_total) % 1440 + 1440) % 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", wrapped / 60, wrapped % 60);
  return text;
}

// The compass point a direction faces, from its azimuth (from south, west positive).
const char* CompassPoint(double azimuth) {
  static const char* const kPoints[8] = {"S", "SW", "W", "NW", "N", "NE", "E", "SE"};
  const long k = std::lround(azimuth / 45.0);
  return kPoints[((k % 8) + 8) % 8];
}

void PrintAt(platform::GraphicsScreen& screen, int row, const std::string& text, int colour) {
  screen.SetColor(colour, 0);
  screen.Locate(row, kPanelCol);
  screen.Print(text);
}

float F(double v) {
  return static_cast<float>(v);
}

void DrawTexts(platform::GraphicsScreen& screen, const GnomonInks& inks, const VesperSite& site,
               const VesperScene& scene, const SunDayTrack& track, const model::SunPlace& sun,
               const model::SunPlace& noon_sun, const std::optional<GroundPoint>& tip,
               double incidence) {
  const double clock = scene.clock_minutes / 60.0;
  PrintAt(screen, 1, "THE GNOMON'S SHADOW", inks.heading);
  PrintAt(screen, 2,
          scene.source == SunSource::kPackage ? std::string("The package's formulas")
                                              : "The precise sun, " + std::to_string(scene.year),
          inks.label);
  const double lat = site.working.LatW;
  PrintAt(screen, 3,
          Using(Cp437("Lat. ##.##° \\\\  Date ##/##"),
                {F(std::fabs(lat)), lat < 0 ? "S" : "N", scene.month, scene.day}),
          inks.label);
  PrintAt(screen, 4,
          "Clock time    :  " + TwoDigitTime(clock) + (track.dst_hours > 0 ? " D.S." : ""),
          inks.label);
  PrintAt(screen, 5, "Solar time    :  " + TwoDigitTime(SolarHourAt(track, clock)), inks.label);
  PrintAt(screen, 6, Using(Cp437("Solar Altitude: ####.##°"), {F(sun.altitude)}), inks.label);
  PrintAt(screen, 7, Using(Cp437("Solar Azimuth : ####.##°"), {F(sun.azimuth)}), inks.label);
  if (track.kind == model::DaylightKind::kPolarNight) {
    PrintAt(screen, 8, "Polar night: no sun today", inks.warning);
  } else if (!tip) {
    PrintAt(screen, 8, "Sun below horizon: no shadow", inks.warning);
  } else {
    const double length = std::hypot(tip->east, tip->north);
    PrintAt(screen, 8, Using("Shadow length :#####.## h", {F(length)}), inks.label);
  }
  PrintAt(screen, 9, Using(Cp437("h: stick height; trace > #°"), {F(kTraceLowestAltitude)}),
          inks.label);
  if (track.kind == model::DaylightKind::kPolarNight) {
    PrintAt(screen, 10, "The sun does not rise", inks.label);
  } else if (noon_sun.altitude > kZenithAltitude) {
    PrintAt(screen, 10, "Noon sun in the zenith", inks.label);
  } else {
    const bool south = std::fabs(noon_sun.azimuth) < 90.0;
    PrintAt(screen, 10, south ? "Noon sun to the south," : "Noon sun to the north,", inks.label);
    PrintAt(screen, 11, south ? "noon shadow points north" : "noon shadow points south",
            inks.label);
  }
  PrintAt(screen, 12, "Dots: the whole clock hours", inks.hour_mark);
  PrintAt(screen, 13, Using(Cp437("Surface tilt  : ####.##°"), {site.tilt}), inks.label);
  PrintAt(screen, 14,
          Using(Cp437("Surface azim. : ####.##° \\\\"),
                {site.surface_azimuth, CompassPoint(site.surface_azimuth)}),
          inks.label);
  PrintAt(screen, 15, Using(Cp437("Incidence     : ####.##°"), {F(incidence)}), inks.label);
  // The angle is the sun's direction against the plane's normal, below the horizon too; while
  // the sun is down no angle lights the plane, and only while it is up does one above 90 mean
  // it stands behind the plane.
  if (sun.altitude <= 0.0) {
    PrintAt(screen, 16, "no sun on the plane", inks.warning);
  } else if (incidence > 90.0) {
    PrintAt(screen, 16, "sun behind the plane", inks.warning);
  }
}

// The surface in plan: a square of 2 units whose up-slope side is foreshortened by cos tilt, an
// arrow in the direction it faces (down the slope), and the sun's direction as a mark on the
// inset's rim.
void DrawSurface(platform::GraphicsScreen& screen, const GnomonInks& inks, const VesperSite& site,
                 const model::SunPlace& sun) {
  const bool mono = screen.mode() == platform::graphics_mode::kMono720;
  const double cell = mono ? 9.0 : 8.0;
  GroundPlan inset;
  inset.left = (kPanelCol - 1) * cell;
  inset.right = 80 * cell - 1.0;
  inset.top = (kInsetTopRow - 1) * platform::GraphicsScreen::kCellHeight;
  inset.bottom = 24 * platform::GraphicsScreen::kCellHeight - 1.0;
  inset.foot_x = std::floor((inset.left + inset.right) / 2.0);
  inset.foot_y = std::floor((inset.top + inset.bottom) / 2.0);
  inset.unit_y = kInsetUnitRows;
  inset.unit_x = kInsetUnitRows * (mono ? platform::kPixelAspectMono : platform::kPixelAspectEga);
  const Painter p{screen, inset, inks};
  screen.Box(F(inset.left), F(inset.top), F(inset.right), F(inset.bottom), inks.frame);

  const double gamma = site.surface_azimuth, beta = site.tilt;
  // Facing (down the slope) and along the slope's level edge, on the ground.
  const GroundPoint face{-model::SinDeg(gamma), -model::CosDeg(gamma)};
  const GroundPoint edge{face.north, -face.east};
  const double depth = model::CosDeg(beta);
  const auto corner = [&](double e, double f) {
    return GroundPoint{e * edge.east + f * depth * face.east,
                       e * edge.north + f * depth * face.north};
  };
  const GroundPoint c[4] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  for (int k = 0; k < 4; ++k) p.Ground(c[k], c[(k + 1) % 4], inks.plane);
  if (beta > 0.05) {
    const GroundPoint head{2.2 * face.east, 2.2 * face.north};
    p.Ground({0.0, 0.0}, head, inks.plane);
    // The arrow's head: two barbs back from the point.
    for (const double s : {-1.0, 1.0}) {
      const GroundPoint barb{head.east - 0.4 * face.east + s * 0.25 * edge.east,
                             head.north - 0.4 * face.north + s * 0.25 * edge.north};
      p.Ground(head, barb, inks.plane);
    }
  }
  if (sun.altitude > 0.0) {
    // Toward the sun: opposite the way its shadow falls.
    const GroundPoint toward{-2.6 * model::SinDeg(sun.azimuth), -2.6 * model::CosDeg(sun.azimuth)};
    p.Ground({0.0, 0.0}, toward, inks.sun, mono ? 0xCCCC : 0xF0F0);
    const PlanPixel at = PlanPixelOf(inset, toward);
    screen.Circle(F(at.x), F(at.y), 5.0f, inks.sun);
  }
  p.Text(inset.left + 3.0, inset.top + 3.0, "surface", inks.plane);
  p.Text(inset.right - 10.0, inset.top + 3.0, "N", inks.label);
}

}  // namespace

GnomonInks GnomonInksFor(int mode) {
  GnomonInks inks;
  if (mode != platform::graphics_mode::kMono720) return inks;
  inks.mono = true;
  inks.frame = inks.faint = inks.noon_line = inks.trace = inks.hour_mark = inks.hour_label =
      inks.shadow = inks.tip = inks.sun = inks.plane = inks.label = inks.heading = inks.warning = 1;
  return inks;
}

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
  const Painter painter{screen, plan, inks};

  const double clock = scene.clock_minutes / 60.0;
  const SunDayTrack track = TrackOfDay(site, scene.source, scene.year, scene.month, scene.day);
  const model::SunPlace sun = SunAt(site, scene.source, scene.year, scene.month, scene.day, clock);
  const model::SunPlace noon_sun =
      SunAt(site, scene.source, scene.year, scene.month, scene.day, track.noon);
  const std::optional<GroundPoint> tip = ShadowTip(sun);
  const double incidence =
      IncidenceAt(site, scene.source, scene.year, scene.month, scene.day, clock);

  DrawGround(painter, track, noon_sun);
  DrawTrace(painter, ShadowTraceOfDay(site, scene.source, scene.year, scene.month, scene.day), site,
            scene, track);
  DrawSunMark(painter, sun);
  DrawShadow(painter, tip);
  DrawTexts(screen, inks, site, scene, track, sun, noon_sun, tip, incidence);
  DrawSurface(screen, inks, site, sun);
  screen.SetColor(foreground, background);
}

}  // namespace orb::vesper
