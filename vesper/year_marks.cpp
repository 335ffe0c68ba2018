/*
 * Turns a scene into sun places through the year and maps them to pixels. YearMarks picks the days
 * and asks SunAt for each place; FrameOfMarks chooses a facing direction and angle limits from
 * those above the horizon. FramePixel and FramePlace then use that frame in opposite directions,
 * both through unit vectors with south, west and up components, so the frame must be built first.
 */
#include "vesper/year_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/calendar.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kFacingStep = 5.0;  // degree: the facing azimuth is rounded to it
constexpr double kNoonSidePull = 0.25;
constexpr double kUpMargin = 3.0;  // degree above and below the marks
constexpr double kUpStep = 5.0;    // the up edges are whole steps
constexpr double kMinUpSpan = 20.0;
constexpr double kAcrossMargin = 2.0;  // degree left and right of the marks

struct SkyVector {
  double south, west, up;
};

SkyVector VectorOf(const model::SunPlace& p) {
  const double a = p.altitude * kDegree, z = p.azimuth * kDegree;
  return {std::cos(a) * std::cos(z), std::cos(a) * std::sin(z), std::sin(a)};
}

model::SunPlace PlaceOf(const SkyVector& v) {
  // Rounding can carry up a hair past 1, where asin would give NaN.
  const double up = std::clamp(v.up, -1.0, 1.0);
  return {std::asin(up) / kDegree, std::atan2(v.west, v.south) / kDegree};
}

// The sky over the horizon toward the noon sun, for a time when the sun is down all the year.
YearFrame EmptySky(bool southern_site, PixelBox box) {
  YearFrame frame;
  frame.box = box;
  frame.facing = southern_site ? 180.0 : 0.0;
  frame.up_min = -kUpStep;
  frame.up_max = 60.0;
  frame.across_min = -30.0;
  frame.across_max = 30.0;
  return frame;
}

}  // namespace

float DstHoursOn(const VesperSite& site, int month, int day) {
  const int16_t xn = model::DayNumber(static_cast<int16_t>(month), static_cast<int16_t>(day)).xn;
  return model::DaylightSaving(site.working, xn).DstHr;
}

double MeanNoonClockMinutes(const VesperSite& site, int month, int day) {
  // Four minutes of time per degree: with LstW 75 and LlocW 80 this is -20, so mean noon falls at
  // 12:20, or 13:20 with the daylight-saving hour.
  const double mean_minus_standard =
      4.0 * (static_cast<double>(site.working.LstW) - static_cast<double>(site.working.LlocW));
  return 12.0 * 60.0 - mean_minus_standard + 60.0 * DstHoursOn(site, month, day);
}

std::vector<YearMark> YearMarks(const VesperSite& site, const VesperScene& scene) {
  const int16_t current =
      model::DayNumber(static_cast<int16_t>(scene.month), static_cast<int16_t>(scene.day)).xn;
  // With a clock of 13:00 on a daylight-saving date this is 12; a winter mark is then asked for at
  // 12:00 and a summer one at 13:00.
  const double standard_hour =
      scene.clock_minutes / 60.0 - DstHoursOn(site, scene.month, scene.day);
  std::vector<YearMark> marks;
  for (int16_t n = 1; n <= 365; ++n) {
    int16_t month = 0, day = 0;
    model::MonthDay(n, month, day);
    const bool on_step = (n - 1) % kMarkStep == 0;
    // Day 32, 1 February, is off the five-day grid but kept as a month's first. A date that is
    // also on the grid still gives one mark.
    if (!on_step && day != 1 && n != current) continue;
    YearMark m;
    m.n = n;
    m.month = month;
    m.day = day;
    m.month_first = day == 1;
    m.current = n == current;
    const double clock = standard_hour + DstHoursOn(site, month, day);
    m.place = SunAt(site, scene.source, scene.year, month, day, clock);
    marks.push_back(m);
  }
  return marks;
}

FrameAngles FrameAnglesOf(double facing, const model::SunPlace& place) {
  const SkyVector v = VectorOf(place);
  const double f = facing * kDegree;
  // Facing (cos f, sin f) in the south-west plane; to its right (-sin f, cos f).
  const double forward = v.south * std::cos(f) + v.west * std::sin(f);
  const double right = -v.south * std::sin(f) + v.west * std::cos(f);
  // The two-argument arctangent lets up pass 90 when forward is negative: facing 0, a sun at
  // altitude 60 and azimuth 180 has up 120 and across 0.
  return {std::asin(std::clamp(right, -1.0, 1.0)) / kDegree, std::atan2(v.up, forward) / kDegree};
}

model::SunPlace PlaceOfFrameAngles(double facing, const FrameAngles& angles) {
  const double f = facing * kDegree;
  const double across = angles.across * kDegree, up = angles.up * kDegree;
  // Undoes FrameAnglesOf: across fixes the part to the right, and the remaining cos(across) is
  // split by up into forward and height, then turned back to south and west.
  const double right = std::sin(across);
  const double forward = std::cos(across) * std::cos(up);
  const SkyVector v{forward * std::cos(f) - right * std::sin(f),
                    forward * std::sin(f) + right * std::cos(f), std::cos(across) * std::sin(up)};
  return PlaceOf(v);
}

bool AboveHorizon(const YearMark& m) {
  return m.place.altitude >= 0.0;
}

YearFrame FrameOfMarks(const std::vector<YearMark>& marks, bool southern_site, PixelBox box,
                       double pixel_aspect) {
  YearFrame frame;
  frame.box = box;
  std::vector<model::SunPlace> shown;
  bool cut = false;
  for (const YearMark& m : marks) {
    // The scene's date between the grid's marks leaves the frame alone: stepping the date
    // moves the highlight, not the sky.
    if (m.current && !m.month_first && (m.n - 1) % kMarkStep != 0) continue;
    if (AboveHorizon(m)) {
      shown.push_back(m.place);
    } else {
      cut = true;
    }
  }
  if (shown.empty()) return EmptySky(southern_site, box);
  // The pull settles the direction when the marks' horizontal parts nearly cancel, as with a sun
  // near the zenith. Dividing by the count below keeps its weight the same however many marks
  // there are.
  SkyVector mean{southern_site ? -kNoonSidePull : kNoonSidePull, 0.0, 0.0};
  for (const model::SunPlace& p : shown) {
    const SkyVector v = VectorOf(p);
    mean.south += v.south / static_cast<double>(shown.size());
    mean.west += v.west / static_cast<double>(shown.size());
  }
  frame.facing =
      std::round(std::atan2(mean.west, mean.south) / kDegree / kFacingStep) * kFacingStep;
  // Keeps facing above -180 and up to 180, so north has one value.
  if (frame.facing <= -180.0) frame.facing += 360.0;

  // Starting the low edge at 0 brings the horizon into the frame when some marks are below it;
  // otherwise 90 and -90 give way to the marks' own angles.
  double up_low = cut ? 0.0 : 90.0, up_high = -90.0, across_low = 90.0, across_high = -90.0;
  for (const model::SunPlace& p : shown) {
    const FrameAngles a = FrameAnglesOf(frame.facing, p);
    up_low = std::min(up_low, a.up);
    up_high = std::max(up_high, a.up);
    across_low = std::min(across_low, a.across);
    across_high = std::max(across_high, a.across);
  }
  // Marks from 12 to 58 degrees give 9 and 61 with the margin, then edges of 5 and 65.
  frame.up_min = std::floor((up_low - kUpMargin) / kUpStep) * kUpStep;
  frame.up_max = std::ceil((up_high + kUpMargin) / kUpStep) * kUpStep;
  if (frame.up_max - frame.up_min < kMinUpSpan) {
    // Rounding the centre keeps the edges on whole steps, and the wider span still holds the old
    // one: 40 to 55 has its centre at 47.5, rounded to 50, and becomes 40 to 60.
    const double centre = std::round((frame.up_min + frame.up_max) / 2.0 / kUpStep) * kUpStep;
    frame.up_min = centre - kMinUpSpan / 2.0;
    frame.up_max = centre + kMinUpSpan / 2.0;
  }

  const double width = box.right - box.left, height = box.bottom - box.top;
  const double up_scale = height / (frame.up_max - frame.up_min);  // pixel per degree
  // The margin also keeps the divisor at 4 degrees or more when a single mark gives no width.
  const double fitted = width / (across_high - across_low + 2.0 * kAcrossMargin);
  // A box 174 pixels high over 60 degrees has 2.9 pixels per degree; with an aspect of 1 the cap
  // is 11.6, so a width of 360 pixels spans at least 31 degrees, the marks centred in it.
  const double across_scale = std::min(fitted, kMaxStretch * up_scale * pixel_aspect);
  const double centre = (across_low + across_high) / 2.0;
  frame.across_min = centre - width / across_scale / 2.0;
  frame.across_max = centre + width / across_scale / 2.0;
  return frame;
}

Pixel FramePixel(const YearFrame& f, const model::SunPlace& place) {
  const FrameAngles a = FrameAnglesOf(f.facing, place);
  const double x = f.box.left + (a.across - f.across_min) / (f.across_max - f.across_min) *
                                    (f.box.right - f.box.left);
  // Rows count downward, so up is measured from the bottom edge. Nothing is clamped: a place
  // outside the frame gives a pixel outside the box.
  const double y =
      f.box.bottom - (a.up - f.up_min) / (f.up_max - f.up_min) * (f.box.bottom - f.box.top);
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

model::SunPlace FramePlace(const YearFrame& f, Pixel pixel) {
  FrameAngles a;
  // The cast keeps the fraction that integer division would drop: x 244 in a box from 64 to 424 is
  // 0.5 of the way across. The box needs a width and height above zero.
  a.across = f.across_min + (pixel.x - f.box.left) / static_cast<double>(f.box.right - f.box.left) *
                                (f.across_max - f.across_min);
  a.up = f.up_min + (f.box.bottom - pixel.y) / static_cast<double>(f.box.bottom - f.box.top) *
                        (f.up_max - f.up_min);
  return PlaceOfFrameAngles(f.facing, a);
}

}  // namespace orb::vesper
