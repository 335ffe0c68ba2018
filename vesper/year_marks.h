// The year view's geometry: the sun at one standard time every few days of the year (the marks
// that trace the analemma), and the frame of sky they are drawn in, with its mapping to the
// screen's pixels and back.
#pragma once

#include <cstdint>
#include <vector>

#include "model/precise_sun.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

inline constexpr int kMarkStep = 5;  // days between the marks: day numbers 1, 6, ..., 361

// The clock time of 12:00 local mean time on month-day, minutes after midnight: the standard
// time at which the mean sun crosses the meridian, 12 h - 4 (LstW - LlocW) min (longitudes
// west positive, so a site east of its meridian has its mean noon before 12:00), with the
// daylight-saving hour of the day added.
double MeanNoonClockMinutes(const VesperSite& site, int month, int day);

// The daylight-saving hours (0 or 1) of month-day at site, the package's rule.
float DstHoursOn(const VesperSite& site, int month, int day);

struct YearMark {
  int16_t n = 0;  // day number of the model's 365-day year
  int month = 0;
  int day = 0;
  bool month_first = false;  // the first of a month: drawn bigger, labelled on request
  bool current = false;      // the scene's date
  model::SunPlace place;     // through SunAt, at the mark's clock time
};

// The marks of the scene: every kMarkStep days from 1 January, the first of each month and the
// scene's date, in day order, each at the same standard time: the scene's clock less the
// scene date's daylight-saving hour, with the mark day's own hour added back for SunAt. So
// the marks stay one figure where daylight saving starts and ends, as the sun is photographed
// at one time of the zone every few days.
std::vector<YearMark> YearMarks(const VesperSite& site, const VesperScene& scene);

// Angles in a frame of the sky that faces one azimuth: across, degree to the right of the
// vertical circle through the facing point (asin of the sun's component to the right), and up,
// degree along that vertical circle from the horizon point faced (the altitude on the centre
// line; past 90 the sun is behind the zenith). The horizon is up = 0 on the facing side.
struct FrameAngles {
  double across = 0.0;
  double up = 0.0;
};

FrameAngles FrameAnglesOf(double facing, const model::SunPlace& place);
model::SunPlace PlaceOfFrameAngles(double facing, const FrameAngles& angles);

struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive pixel edges
};

// The window of the marks: the facing azimuth (degree from south, west positive), the angles
// at the box's edges, and the box on the screen.
struct YearFrame {
  double facing = 0.0;
  double across_min = 0.0, across_max = 0.0;
  double up_min = 0.0, up_max = 0.0;
  PixelBox box;
};

// A mark is drawn only while the sun is up: the package's formulas take the sun's azimuth below
// the horizon as if it stood on it, as the hour table does.
bool AboveHorizon(const YearMark& m);

// The frame that holds the marks above the horizon in box, but for the scene's date where it
// falls between them (and the horizon too when some are
// below it; when all are, the sky 60 degree up and across toward the noon sun): facing their mean
// direction pulled toward the side of the noon sun (south for northern sites and the equator, north
// for southern ones), rounded to 5 degrees; up fitted to them with a margin, in whole steps of 5
// degrees; across fitted to them as well, but never stretched more than kMaxStretch times the up
// scale (on the monitor, pixel_aspect being a pixel's height over its width), so the figure keeps
// its shape within reason.
inline constexpr double kMaxStretch = 4.0;
YearFrame FrameOfMarks(const std::vector<YearMark>& marks, bool southern_site, PixelBox box,
                       double pixel_aspect);

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
};

// The pixel of a place in the frame, rounded to the nearest; and the place at a pixel's
// centre.
Pixel FramePixel(const YearFrame& frame, const model::SunPlace& place);
model::SunPlace FramePlace(const YearFrame& frame, Pixel pixel);

}  // namespace orb::vesper
