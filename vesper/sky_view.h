// View 1, the sky: the whole sky seen from the site as a circle (sky_projection.h), the day's
// path of the sun with its clock hours, the solstices' and the March equinox's paths faint for
// reference, the sun as a disc at the scene's clock time, and beside the circle the date, the
// clock and solar time, the sun's altitude and azimuth, the day's sunrise, sunset and noon, the
// site and whose sun it is.
#pragma once

#include "platform/graphics_screen.h"
#include "vesper/sky_projection.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// The sky circle of the view in graphics mode `mode` (3 or 9): the left of the screen, over
// text rows 1-24, round on the adapter's monitor, with room for the compass letters around it
// and the printed values from text column kSkyTextColumn on.
SkyProjection SkyViewProjection(int mode);
inline constexpr int kSkyTextColumn = 53;

// Where the sun's disc and the hour marks are drawn: centred on the pixel a point rounds to,
// their vertical radius in pixels (the horizontal one is this times the pixel aspect).
inline constexpr int kSunDiscRadius = 5;
inline constexpr int kHourMarkRadius = 2;

// The sky's frame in projection: the horizon, the altitude circles of 30 and 60 degrees faint,
// and the compass points marked at the rim with their letters outside it, in the view's colours
// for the screen's mode.
void DrawSkyFrame(platform::GraphicsScreen& screen, const SkyProjection& projection);

// The whole view for the screen's mode (3 or 9), over text rows 1-24; row 25 is left alone.
// The same site and scene always give the same pixels.
void DrawSkyView(platform::GraphicsScreen& screen, const VesperSite& site,
                 const VesperScene& scene);

}  // namespace orb::vesper
