// The panel beside the gnomon's ground: the date, the clock and solar time, the sun's place,
// the shadow's length and where noon is, and orb.dft's surface in plan with the sun's angle of
// incidence on it.
#pragma once

#include <optional>

#include "platform/graphics_screen.h"
#include "vesper/gnomon_drawing.h"
#include "vesper/shadow.h"
#include "vesper/sun_track.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// The numbers of one frame, which the ground and the panel both show.
struct GnomonMoment {
  SunDayTrack track;
  model::SunPlace sun;       // at the scene's clock time
  model::SunPlace noon_sun;  // at the day's solar noon
  std::optional<GroundPoint> tip;
  double incidence = 0.0;  // degree, on the surface, not cut at 90
};

// The surface in plan, in units of half its width: a square whose up-slope side is
// foreshortened by cos tilt, corners in turn round it, and the way it faces (down its slope,
// a unit on the ground: a surface azimuth of 0 faces south, 90 west) unless it lies flat.
struct SurfaceOutline {
  GroundPoint corners[4];
  std::optional<GroundPoint> facing;
};
SurfaceOutline SurfaceOutlineOf(double tilt, double surface_azimuth);

// The plan the surface is drawn on: the panel's rows 17-24, its centre the surface's, north up,
// 18 pixel rows a unit, round on the monitor of mode.
GroundPlan SurfaceInsetPlan(int mode);

GnomonMoment GnomonMomentOf(const VesperSite& site, const VesperScene& scene);

// The texts of text columns 52-80, rows 1-16, and the surface's plan below them, rows 17-24.
void DrawGnomonPanel(platform::GraphicsScreen& screen, const GnomonInks& inks,
                     const VesperSite& site, const VesperScene& scene, const GnomonMoment& m);

}  // namespace orb::vesper
