// The surface of orb.dft in the gnomon's panel: its outline seen from above and the way it
// faces, by the package's surface azimuth (0 south, west positive), drawn where they say.
#include "vesper/gnomon_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/precise_angles.h"
#include "params/param_set.h"
#include "vesper/gnomon_view.h"

namespace orb::vesper {
namespace {

// A surface facing south, west, east or north-east faces that way on the map (east right,
// north up), and its up-slope depth seen from above is cos tilt of its width; a flat one faces
// no way and a vertical one is a line.
TEST(GnomonPanel, SurfaceOutlineFacesItsAzimuthAndShrinksByCosTilt) {
  const double h = std::sqrt(0.5);
  const struct {
    double tilt, azimuth;
    bool faces;
    GroundPoint facing;
    double depth;  // the outline's extent along the facing, either side of the centre
  } kSurfaces[] = {
      {40, 0, true, {0, -1}, model::CosDeg(40)},
      {90, 90, true, {-1, 0}, 0.0},
      {60, -90, true, {1, 0}, 0.5},
      {30, -135, true, {h, h}, model::CosDeg(30)},
      {0, 0, false, {}, 1.0},
  };
  for (const auto& c : kSurfaces) {
    SCOPED_TRACE(::testing::Message() << "tilt " << c.tilt << " azimuth " << c.azimuth);
    const SurfaceOutline s = SurfaceOutlineOf(c.tilt, c.azimuth);
    ASSERT_EQ(s.facing.has_value(), c.faces);
    if (s.facing) {
      EXPECT_NEAR(s.facing->east, c.facing.east, 1e-12);
      EXPECT_NEAR(s.facing->north, c.facing.north, 1e-12);
    }
    // Every corner is one unit off the centre across the facing and depth along it.
    const double ae = s.facing ? s.facing->east : 0.0, an = s.facing ? s.facing->north : -1.0;
    for (const GroundPoint& p : s.corners) {
      EXPECT_NEAR(std::fabs(p.east * ae + p.north * an), c.depth, 1e-12);
      EXPECT_NEAR(std::fabs(p.east * an - p.north * ae), 1.0, 1e-12);
    }
  }
}

// The facing arrow's point is drawn in the surface's ink 2.2 units from the inset's centre, on
// both adapters.
TEST(GnomonPanel, FacingArrowIsDrawnTheWayTheSurfaceFaces) {
  for (const int mode : {platform::graphics_mode::kEga640, platform::graphics_mode::kMono720}) {
    for (const float azimuth : {0.0f, 90.0f, -90.0f, 180.0f, 45.0f}) {
      SCOPED_TRACE(::testing::Message() << "mode " << mode << " azimuth " << azimuth);
      params::ParamSet p;
      params::ParamDefaults(p);
      p.Tilt() = 50.0f;
      p.SurfAz() = azimuth;
      VesperScene scene;
      scene.view = VesperView::kGnomon;
      scene.clock_minutes = 0;  // no sun's mark in the inset
      platform::GraphicsScreen s;
      s.SetMode(mode);
      DrawGnomonView(s, SiteFrom(p), scene);
      const GroundPlan inset = SurfaceInsetPlan(mode);
      const GroundPoint face = *SurfaceOutlineOf(50.0, azimuth).facing;
      const PlanPixel head = PlanPixelOf(inset, {2.2 * face.east, 2.2 * face.north});
      EXPECT_EQ(
          s.Pixel(static_cast<int>(std::lround(head.x)), static_cast<int>(std::lround(head.y))),
          GnomonInksFor(mode).plane);
      // Nothing drawn the opposite way.
      const PlanPixel back = PlanPixelOf(inset, {-2.2 * face.east, -2.2 * face.north});
      EXPECT_EQ(
          s.Pixel(static_cast<int>(std::lround(back.x)), static_cast<int>(std::lround(back.y))), 0);
    }
  }
}

}  // namespace
}  // namespace orb::vesper
