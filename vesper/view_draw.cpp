/*
 * Passes the screen, site and scene to the one drawer scene.view selects and keeps no state; a
 * value outside the three views draws nothing.
 */
#include "vesper/view_draw.h"

#include "vesper/gnomon_view.h"
#include "vesper/sky_view.h"
#include "vesper/year_view.h"

namespace orb::vesper {

void DrawView(platform::GraphicsScreen& screen, const VesperSite& site, const VesperScene& scene) {
  switch (scene.view) {
    case VesperView::kSky:
      DrawSkyView(screen, site, scene);
      break;
    case VesperView::kGnomon:
      DrawGnomonView(screen, site, scene);
      break;
    case VesperView::kYear:
      DrawYearView(screen, site, scene);
      break;
  }
}

}  // namespace orb::vesper
