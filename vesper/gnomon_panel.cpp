#include "vesper/gnomon_panel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "model/precise_angles.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::vesper {

namespace {

using platform::Cp437;
using runtime::Using;

constexpr int kPanelCol = 52;            // the texts beside the plan
constexpr int kInsetTopRow = 17;         // the surface's plan, rows 17-24 of the panel
constexpr double kInsetUnitRows = 18.0;  // pixel rows per unit of the surface's plan
constexpr double kArrowLength = 2.2;     // units: the facing arrow, past the outline's edge
constexpr double kSunReach = 2.6;        // units: the sun's mark from the inset's centre
constexpr double kFlatTilt = 0.05;       // degree: a plane this flat faces the zenith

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
               const VesperScene& scene, const GnomonMoment& m) {
  const SunDayTrack& track = m.track;
  const model::SunPlace& sun = m.sun;
  const model::SunPlace& noon_sun = m.noon_sun;
  const std::optional<GroundPoint>& tip = m.tip;
  const double incidence = m.incidence;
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
          "Clock time    :  " + TwoDigitTime(clock) + (track.dst_hours > 0 ? " DST" : ""),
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
    PrintAt(screen, 10, "Noon sun overhead", inks.label);
    PrintAt(screen, 11, "no shadow at noon", inks.label);
  } else {
    const bool south = std::fabs(noon_sun.azimuth) < 90.0;
    PrintAt(screen, 10, south ? "Noon sun to the south" : "Noon sun to the north", inks.label);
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

// The surface's outline, its facing arrow and the sun's direction on the inset's plan.
void DrawSurface(platform::GraphicsScreen& screen, const GnomonInks& inks, const VesperSite& site,
                 const model::SunPlace& sun) {
  const GroundPlan inset = SurfaceInsetPlan(screen.mode());
  const GroundPainter p{screen, inset, inks};
  screen.Box(F(inset.left), F(inset.top), F(inset.right), F(inset.bottom), inks.frame);
  const SurfaceOutline s = SurfaceOutlineOf(site.tilt, site.surface_azimuth);
  for (int k = 0; k < 4; ++k) p.Ground(s.corners[k], s.corners[(k + 1) % 4], inks.plane);
  if (s.facing) {
    const GroundPoint face = *s.facing;
    const GroundPoint head{kArrowLength * face.east, kArrowLength * face.north};
    p.Ground({0.0, 0.0}, head, inks.plane);
    // The arrow's head: two barbs back from the point, either side.
    for (const double side : {-1.0, 1.0}) {
      const GroundPoint barb{head.east - 0.4 * face.east + side * 0.25 * face.north,
                             head.north - 0.4 * face.north - side * 0.25 * face.east};
      p.Ground(head, barb, inks.plane);
    }
  }
  if (sun.altitude > 0.0) {
    // Toward the sun: opposite the way its shadow falls.
    const GroundPoint toward{-kSunReach * model::SinDeg(sun.azimuth),
                             -kSunReach * model::CosDeg(sun.azimuth)};
    p.Ground({0.0, 0.0}, toward, inks.sun, inks.mono ? 0xCCCC : 0xF0F0);
    const PlanPixel at = PlanPixelOf(inset, toward);
    screen.Circle(F(at.x), F(at.y), 5.0f, inks.sun);
  }
  p.Text(inset.left + 3.0, inset.top + 3.0, "surface", inks.plane);
  p.Text(inset.right - 10.0, inset.top + 3.0, "N", inks.label);
}

}  // namespace

GroundPlan SurfaceInsetPlan(int mode) {
  const bool mono = mode == platform::graphics_mode::kMono720;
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
  return inset;
}

SurfaceOutline SurfaceOutlineOf(double tilt, double surface_azimuth) {
  // Facing (down the slope) and along the slope's level edge, on the ground.
  const GroundPoint face{-model::SinDeg(surface_azimuth), -model::CosDeg(surface_azimuth)};
  const GroundPoint edge{face.north, -face.east};
  const double depth = model::CosDeg(tilt);
  const auto corner = [&](double e, double f) {
    return GroundPoint{e * edge.east + f * depth * face.east,
                       e * edge.north + f * depth * face.north};
  };
  SurfaceOutline s;
  s.corners[0] = corner(-1, -1);
  s.corners[1] = corner(1, -1);
  s.corners[2] = corner(1, 1);
  s.corners[3] = corner(-1, 1);
  if (std::fabs(tilt) > kFlatTilt) s.facing = face;
  return s;
}

GnomonMoment GnomonMomentOf(const VesperSite& site, const VesperScene& scene) {
  const double clock = scene.clock_minutes / 60.0;
  GnomonMoment m;
  m.track = TrackOfDay(site, scene.source, scene.year, scene.month, scene.day);
  m.sun = SunAt(site, scene.source, scene.year, scene.month, scene.day, clock);
  m.noon_sun = SunAt(site, scene.source, scene.year, scene.month, scene.day, m.track.noon);
  m.tip = ShadowTip(m.sun);
  m.incidence = IncidenceAt(site, scene.source, scene.year, scene.month, scene.day, clock);
  return m;
}

void DrawGnomonPanel(platform::GraphicsScreen& screen, const GnomonInks& inks,
                     const VesperSite& site, const VesperScene& scene, const GnomonMoment& m) {
  DrawTexts(screen, inks, site, scene, m);
  DrawSurface(screen, inks, site, m.sun);
}

}  // namespace orb::vesper
