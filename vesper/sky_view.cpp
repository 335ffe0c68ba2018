#include "vesper/sky_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphs/glyph_text.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

namespace {

using platform::Cp437;
using platform::GraphicsScreen;

constexpr int kViewRows = 24;                // text rows the view draws over
constexpr double kRadiusY = 140.0;           // zenith to horizon up and down, pixels
constexpr double kCentreY = 168.0;           // the zenith's pixel row: rows 28-308 hold the sky
constexpr double kLetterGap = 8.0;           // rim to a compass letter's centre, pixels
constexpr double kPathStepHours = 4.0 / 60;  // the paths are drawn minute 4 by minute 4
constexpr double kRimStepDegrees = 2.0;      // the rim and the rings, degree of azimuth a step
constexpr double kLabelLowest = 3.0;         // altitude of an hour label's centre, degree
// The sun's disc, 16' of arc across its radius: a noon sun this close to the zenith covers it,
// and has no side to stand on.
constexpr double kSunSemidiameter = 16.0 / 60.0;

bool IsMono(int mode) {
  return mode == platform::graphics_mode::kMono720;
}

double PixelAspectOf(int mode) {
  return IsMono(mode) ? platform::kPixelAspectMono : platform::kPixelAspectEga;
}

// The view's colours: on EGA the bright colours of the graphs' slots, the frame and the values
// white; on the monochrome screen everything is the one bright colour, and the line styles tell
// the faint lines apart.
struct SkyColours {
  int rim = 15;
  int ring = 7;
  int june = 10;
  int march = 11;
  int december = 9;
  int path = 12;
  int hour_label = 15;
  int disc = 14;
  int name = 11;
  int value = 15;
};

SkyColours ColoursFor(int mode) {
  if (!IsMono(mode)) return {};
  return {15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
}

// A faint line: lit for `on` pixels of every `period` along its length.
struct Dash {
  double on = 1.0;
  double period = 2.0;
};
constexpr Dash kRingDash{1.0, 5.0};
constexpr Dash kJuneDash{1.0, 2.0};
constexpr Dash kMarchDash{1.0, 4.0};
constexpr Dash kDecemberDash{3.0, 6.0};

double Round(double v) {
  return std::floor(v + 0.5);
}

void SolidPolyline(GraphicsScreen& s, const std::vector<SkyPoint>& points, int colour) {
  for (size_t i = 1; i < points.size(); ++i) {
    s.Line(static_cast<float>(points[i - 1].x), static_cast<float>(points[i - 1].y),
           static_cast<float>(points[i].x), static_cast<float>(points[i].y), colour);
  }
}

// The dash pattern runs on from one segment to the next, so that short segments still dot.
void DashedPolyline(GraphicsScreen& s, const std::vector<SkyPoint>& points, int colour, Dash dash) {
  double along = 0.0;
  for (size_t i = 1; i < points.size(); ++i) {
    const SkyPoint a = points[i - 1];
    const SkyPoint b = points[i];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))));
    const double step_length = std::hypot(dx, dy) / steps;
    for (int k = 0; k < steps; ++k) {
      if (std::fmod(along, dash.period) < dash.on) {
        const double f = static_cast<double>(k) / steps;
        s.PSet(static_cast<float>(Round(a.x + f * dx)), static_cast<float>(Round(a.y + f * dy)),
               colour);
      }
      along += step_length;
    }
  }
}

// A disc round on the monitor, centred on the pixel (x, y) rounds to: radius pixels up and
// down, radius times the pixel aspect across, each row symmetric about the centre.
void FilledDisc(GraphicsScreen& s, SkyPoint at, int radius, double aspect, int colour) {
  const double cx = Round(at.x);
  const double cy = Round(at.y);
  for (int dy = -radius; dy <= radius; ++dy) {
    const double f = static_cast<double>(dy) / radius;
    const double half = Round(radius * aspect * std::sqrt(std::max(0.0, 1.0 - f * f)));
    s.Line(static_cast<float>(cx - half), static_cast<float>(cy + dy),
           static_cast<float>(cx + half), static_cast<float>(cy + dy), colour);
  }
}

// CP437's sun, for the front ends that show the screen in character cells, centred on the
// pixel the disc's centre rounds to.
void NoteSunSymbol(GraphicsScreen& s, SkyPoint at, int colour) {
  constexpr uint8_t kSun = 15;
  s.NoteDrawnCharacter(static_cast<float>(Round(at.x) - 4.0), static_cast<float>(Round(at.y) - 4.0),
                       kSun, colour);
}

// Glyph text centred on the pixel (x, y).
void CentredText(GraphicsScreen& s, double x, double y, const std::string& text, int colour) {
  const double width = 8.0 * static_cast<double>(text.size());
  graphs::GText(s, static_cast<float>(Round(x - width / 2.0 - 8.0)),
                static_cast<float>(Round(y - 4.0)), text, colour);
}

void PrintAt(GraphicsScreen& s, int row, int col, const std::string& text, int colour) {
  s.Locate(row, col);
  s.SetColor(colour, 0);
  s.Print(text);
}

std::vector<SkyPoint> AltitudeCircle(const SkyProjection& p, double altitude) {
  std::vector<SkyPoint> points;
  for (double a = -180.0; a <= 180.0; a += kRimStepDegrees)
    points.push_back(SkyPixel(p, altitude, a));
  return points;
}

void DrawFrame(GraphicsScreen& s, const SkyProjection& p, const SkyColours& c) {
  SolidPolyline(s, AltitudeCircle(p, 0.0), c.rim);
  for (const double altitude : {30.0, 60.0}) {
    DashedPolyline(s, AltitudeCircle(p, altitude), c.ring, kRingDash);
  }
  struct Point {
    double azimuth;
    const char* letter;
  };
  // Azimuth from south, west positive: north 180, east -90, west 90.
  static constexpr Point kCompass[] = {{180.0, "N"}, {-90.0, "E"}, {0.0, "S"}, {90.0, "W"}};
  for (const Point& point : kCompass) {
    const SkyPoint rim = SkyPixel(p, 0.0, point.azimuth);
    const SkyPoint inside = SkyPixel(p, 6.0, point.azimuth);
    s.Line(static_cast<float>(rim.x), static_cast<float>(rim.y), static_cast<float>(inside.x),
           static_cast<float>(inside.y), c.rim);
    const double ux = (rim.x - p.centre_x) / p.radius_x;
    const double uy = (rim.y - p.centre_y) / p.radius_y;
    CentredText(s, rim.x + ux * kLetterGap, rim.y + uy * kLetterGap, point.letter, c.rim);
  }
}

// The path of the sun over one day's daylight: sunrise to sunset, or the whole day when the
// sun does not set; none on a polar night. The precise sun's centre rises at -0.833 degree and
// is drawn from the rim.
struct DayPath {
  SunDayTrack track;
  std::vector<SkyPoint> points;
};

DayPath PathOfDay(const SkyProjection& p, const VesperSite& site, SunSource source, int year,
                  int month, int day) {
  DayPath path{TrackOfDay(site, source, year, month, day), {}};
  if (path.track.kind == model::DaylightKind::kPolarNight) return path;
  const double from = path.track.rise;
  const double to = path.track.set;
  const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kPathStepHours)));
  path.points.reserve(static_cast<size_t>(steps) + 1);
  for (int k = 0; k <= steps; ++k) {
    const double hour = from + (to - from) * k / steps;
    model::SunPlace at = SunAt(site, source, year, month, day, hour);
    at.altitude = std::max(at.altitude, 0.0);
    path.points.push_back(SkyPixel(p, at));
  }
  return path;
}

// The celestial pole the sun's daily circle turns about, the one above the horizon; hour labels
// stand on the path's far side from it.
SkyPoint VisiblePole(const SkyProjection& p, const VesperSite& site) {
  const double lat = site.working.LatW;
  return lat >= 0.0 ? SkyPixel(p, lat, 180.0) : SkyPixel(p, -lat, 0.0);
}

struct SkyDay {
  const VesperSite& site;
  const VesperScene& scene;
  const SkyProjection& p;
  double aspect = 1.0;
  model::SunPlace At(double clock_hour) const {
    return SunAt(site, scene.source, scene.year, scene.month, scene.day, clock_hour);
  }
};

// Each whole clock hour while the sun is up: a mark on the path and the hour beside it, across
// the path away from the pole, round on the monitor.
void DrawHours(GraphicsScreen& s, const SkyDay& d, const SunDayTrack& track, const SkyColours& c) {
  if (track.kind == model::DaylightKind::kPolarNight) return;
  const SkyPoint pole = VisiblePole(d.p, d.site);
  const int first = static_cast<int>(std::ceil(track.rise));
  for (int hour = first; hour <= track.set && hour - first < 24; ++hour) {
    const model::SunPlace at = d.At(hour);
    if (at.altitude < 0.0) continue;
    const SkyPoint mark = SkyPixel(d.p, at);
    FilledDisc(s, mark, kHourMarkRadius, d.aspect, c.path);

    // Across the path, in the monitor's square units (x over the pixel aspect).
    const SkyPoint before = SkyPixel(d.p, d.At(hour - 0.1));
    const SkyPoint after = SkyPixel(d.p, d.At(hour + 0.1));
    double nx = -(after.y - before.y);
    double ny = (after.x - before.x) / d.aspect;
    double length = std::hypot(nx, ny);
    if (length == 0.0) {
      nx = (mark.x - pole.x) / d.aspect;
      ny = mark.y - pole.y;
      length = std::hypot(nx, ny);
    }
    if (length == 0.0) continue;
    nx /= length;
    ny /= length;
    if (nx * (mark.x - pole.x) / d.aspect + ny * (mark.y - pole.y) < 0.0) {
      nx = -nx;
      ny = -ny;
    }
    const std::string text = std::to_string(((hour % 24) + 24) % 24);
    const double half_width = 4.0 * static_cast<double>(text.size()) / d.aspect;
    const double reach = 6.0 + std::fabs(nx) * half_width + std::fabs(ny) * 4.0;
    SkyPoint label{mark.x + nx * reach * d.aspect, mark.y + ny * reach};
    // A label past the horizon would run into the compass letters or the printed values: it
    // takes the path's other side.
    if (SkyPlaceAt(d.p, label.x, label.y).altitude < kLabelLowest) {
      label = {mark.x - nx * reach * d.aspect, mark.y - ny * reach};
    }
    CentredText(s, label.x, label.y, text, c.hour_label);
  }
}

// hh:mm of a time in minutes, within the day, the minutes cut: the solar time as the hour
// table prints its solar times.
std::string ClockText(double minutes) {
  const long whole = static_cast<long>(std::floor(minutes));
  const long in_day = ((whole % 1440) + 1440) % 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", in_day / 60, in_day % 60);
  return text;
}

// hh:mm of a sunrise, sunset or solar noon as the reports print them: the package's are report
// d's own hours and minutes, both cut, and the precise sun's are cut to the minute the same
// way, never rounded. Within the day, as the clock is.
std::string PrintedText(HourMinute t) {
  return ClockText(t.hour * 60.0 + t.minute);
}

std::string DegreesText(float value, const char* positive, const char* negative) {
  return runtime::Using("###.##", {std::fabs(value)}) + Cp437("° ") +
         (value >= 0.0f ? positive : negative);
}

void PrintValues(GraphicsScreen& s, const SkyDay& d, const SunDayTrack& track,
                 const model::SunPlace& sun, const SkyColours& c) {
  const int col = kSkyTextColumn;
  const VesperScene& scene = d.scene;
  const auto line = [&](int row, const std::string& name, const std::string& value) {
    PrintAt(s, row, col, name, c.name);
    PrintAt(s, row, col + static_cast<int>(name.size()), value, c.value);
  };
  PrintAt(s, 1, col, "VESPER: the sky", c.value);
  char date[16];
  std::snprintf(date, sizeof date, "%02d/%02d", scene.month, scene.day);
  line(3, "Date       :  ", date);
  line(4,
       "Clock time :  ", ClockText(scene.clock_minutes) + (track.dst_hours > 0.0f ? " DST" : ""));
  line(5, "Solar time :  ", ClockText(SolarHourAt(track, scene.clock_minutes / 60.0) * 60.0));
  line(7,
       "Solar Altitude : ", runtime::Using(Cp437("####.##°"), {static_cast<float>(sun.altitude)}));
  line(8,
       "Solar Azimuth  : ", runtime::Using(Cp437("####.##°"), {static_cast<float>(sun.azimuth)}));
  PrintAt(s, 9, col, "  azimuth from south, west +", c.name);
  if (sun.altitude < 0.0) PrintAt(s, 10, col, "Sun below the horizon", c.value);

  switch (track.kind) {
    case model::DaylightKind::kPolarNight:
      PrintAt(s, 12, col, "Polar night: no sunrise", c.value);
      break;
    case model::DaylightKind::kPolarDay:
      PrintAt(s, 12, col, "Polar day: no sunset", c.value);
      break;
    case model::DaylightKind::kRiseAndSet:
      line(12, "Sun rise   :  ", PrintedText(track.printed.rise));
      line(13, "Sun set    :  ", PrintedText(track.printed.set));
      break;
  }
  line(14, "Sol.noon   :  ", PrintedText(track.printed.noon));
  if (track.kind != model::DaylightKind::kPolarNight) {
    const model::SunPlace noon = d.At(track.noon);
    const char* where = 90.0 - noon.altitude < kSunSemidiameter ? "Noon sun overhead"
                        : std::fabs(noon.azimuth) > 90.0        ? "Noon sun to the north"
                                                                : "Noon sun to the south";
    PrintAt(s, 15, col, where, c.value);
  }

  line(17, "Latitude   : ", DegreesText(d.site.working.LatW, "N", "S"));
  // The package's longitudes are west positive.
  line(18, "Longitude  : ", DegreesText(d.site.working.LlocW, "W", "E"));
  line(19, "Sun: ",
       scene.source == SunSource::kPackage ? std::string("package formulas")
                                           : "precise sun " + std::to_string(scene.year));
  PrintAt(s, 20, col, "Looking up: E left, W right", c.name);
}

// What each line is: a sample of its style in two cells, then its name.
void DrawLegend(GraphicsScreen& s, const SkyColours& c) {
  struct Entry {
    int row, col;
    std::string text;
    int colour;
    Dash dash;
    bool solid;
  };
  const Entry entries[] = {
      {21, kSkyTextColumn, "Day's path, clock hours", c.path, {}, true},
      {22, kSkyTextColumn, "6/21", c.june, kJuneDash, false},
      {22, kSkyTextColumn + 13, "12/21", c.december, kDecemberDash, false},
      {23, kSkyTextColumn, "3/21", c.march, kMarchDash, false},
      {23, kSkyTextColumn + 13, Cp437("30°, 60°"), c.ring, kRingDash, false},
  };
  const double cell = s.cell_width();
  for (const Entry& e : entries) {
    const double y = (e.row - 1) * GraphicsScreen::kCellHeight + 7.0;
    const double left = (e.col - 1) * cell;
    const std::vector<SkyPoint> sample = {{left, y}, {left + 2.0 * cell - 3.0, y}};
    if (e.solid) {
      SolidPolyline(s, sample, e.colour);
    } else {
      DashedPolyline(s, sample, e.colour, e.dash);
    }
    PrintAt(s, e.row, e.col + 3, e.text, c.name);
  }
}

}  // namespace

void DrawSkyFrame(GraphicsScreen& screen, const SkyProjection& projection) {
  DrawFrame(screen, projection, ColoursFor(screen.mode()));
}

SkyProjection SkyViewProjection(int mode) {
  const double aspect = PixelAspectOf(mode);
  const double cell = IsMono(mode) ? 9.0 : 8.0;
  const double radius_x = kRadiusY * aspect;
  // The west letter ends a cell's width short of the printed values.
  const double centre_x = std::floor((kSkyTextColumn - 1) * cell - 2.0 * cell - radius_x);
  return MakeSkyProjection(centre_x, kCentreY, kRadiusY, aspect);
}

void DrawSkyView(GraphicsScreen& screen, const VesperSite& site, const VesperScene& scene) {
  const int mode = screen.mode();
  const SkyColours colours = ColoursFor(mode);
  const SkyProjection p = SkyViewProjection(mode);
  const SkyDay d{site, scene, p, PixelAspectOf(mode)};
  const int foreground = screen.foreground();
  const int background = screen.background();

  screen.ResetWindow();
  screen.FilledBox(0.0f, 0.0f, static_cast<float>(screen.width() - 1),
                   static_cast<float>(kViewRows * GraphicsScreen::kCellHeight - 1), 0);
  DrawFrame(screen, p, colours);

  struct Reference {
    int month, day, colour;
    Dash dash;
  };
  const Reference references[] = {{6, 21, colours.june, kJuneDash},
                                  {3, 21, colours.march, kMarchDash},
                                  {12, 21, colours.december, kDecemberDash}};
  for (const Reference& r : references) {
    const DayPath path = PathOfDay(p, site, scene.source, scene.year, r.month, r.day);
    DashedPolyline(screen, path.points, r.colour, r.dash);
  }

  const DayPath today = PathOfDay(p, site, scene.source, scene.year, scene.month, scene.day);
  SolidPolyline(screen, today.points, colours.path);
  const model::SunPlace sun = d.At(scene.clock_minutes / 60.0);
  const bool sun_up = sun.altitude >= 0.0;
  // In character cells the disc is a few dots among the path's: there it shows as the sun's
  // own character in the cell of its centre, noted before the hour labels so that they make
  // room for it. The pixels keep the disc, and so does a picture drawn as vectors, where the
  // character would stand under the disc with its rays past the rim.
  if (sun_up && screen.drawing_record() == nullptr)
    NoteSunSymbol(screen, SkyPixel(p, sun), colours.disc);
  DrawHours(screen, d, today.track, colours);
  if (sun_up) FilledDisc(screen, SkyPixel(p, sun), kSunDiscRadius, d.aspect, colours.disc);

  PrintValues(screen, d, today.track, sun, colours);
  DrawLegend(screen, colours);
  screen.SetColor(foreground, background);
}

}  // namespace orb::vesper
