// The shadow of a gnomon: a vertical stick of unit height on horizontal ground, the tip of its
// shadow with the sun at a place, the curve the tip traces over a day, and the plan of the
// ground those are drawn on (north up, east right, as on a map).
#pragma once

#include <optional>
#include <vector>

#include "model/precise_sun.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// A point of the ground from the stick's foot, in stick heights.
struct GroundPoint {
  double east = 0.0;
  double north = 0.0;
};

// The tip of the shadow with the sun at sun: cot(altitude) from the foot, in the direction
// opposite the sun's azimuth (from south, west positive), so a sun in the south throws it north
// and a sun in the west throws it east. None while the sun is at or below the horizon.
std::optional<GroundPoint> ShadowTip(const model::SunPlace& sun);

// The trace stops where the sun is this low, degree: the shadow runs to infinity at the
// horizon, and at 5 degrees it is already cot 5 = 11.4 heights long, far beyond the picture.
inline constexpr double kTraceLowestAltitude = 5.0;
// Minutes between the trace's points.
inline constexpr double kTraceStepMinutes = 2.0;

// The curve of the shadow's tip over the day month-day (of year, for the precise sun): the tip
// every kTraceStepMinutes of the clock from sunrise to sunset (the whole 24 hours around noon on
// a polar day), wherever the sun stands at least kTraceLowestAltitude high. One run of points for
// each stretch of the day above that altitude: one on an ordinary day, two on a polar day whose
// midnight sun dips below it, none on a polar night.
using ShadowRun = std::vector<GroundPoint>;
std::vector<ShadowRun> ShadowTraceOfDay(const VesperSite& site, SunSource source, int year,
                                        int month, int day);

// The ground as the picture shows it: the foot at a pixel, a stick height as so many pixels
// across and down (round on the monitor), and the picture's box the drawing is cut to.
struct GroundPlan {
  double foot_x = 0.0;  // pixel column of the foot
  double foot_y = 0.0;  // pixel row of the foot
  double unit_x = 1.0;  // pixels per stick height, eastward
  double unit_y = 1.0;  // pixels per stick height, southward (down the screen)
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;  // the box, pixels, inclusive
};

// The plan of the gnomon view on the screen of mode (3 or 9): the box of text columns 1-50 and
// rows 1-24, the foot at its centre, 36 pixel rows a stick height.
GroundPlan GnomonPlan(int mode);

struct PlanPixel {
  double x = 0.0;
  double y = 0.0;
};

// Where a ground point falls on the screen (not rounded).
PlanPixel PlanPixelOf(const GroundPlan& plan, GroundPoint p);

// Where the picture marks the sun, which stands far beyond the ground: on the way from the foot
// toward the sun's azimuth (opposite the shadow), margin pixels inside the plan's box.
PlanPixel SunMarkOf(const GroundPlan& plan, const model::SunPlace& sun, double margin);

// The part of the segment a-b inside the plan's box, or none when it misses the box.
struct PlanSegment {
  PlanPixel a, b;
};
std::optional<PlanSegment> ClipToPlan(const GroundPlan& plan, PlanPixel a, PlanPixel b);

}  // namespace orb::vesper
