// The whole sky seen from the site as a circle on the screen: the azimuthal equidistant
// (equal-angle) projection, the distance from the centre proportional to the zenith angle, so
// that the zenith is the centre, the horizon the rim and every 10 degrees of altitude the same
// step. North is up and, as the sky is seen looking up from the site (a star chart held
// overhead), east is on the LEFT and west on the right: the mirror of a map of the ground.
//
// The circle is round on the monitor: its vertical radius in pixels is the horizontal one over
// the adapter's pixel aspect (platform::kPixelAspectEga, kPixelAspectMono).
#pragma once

#include "model/precise_sun.h"

namespace orb::vesper {

// Where the sky circle lies in the screen's pixel grid (x to the right, y down).
struct SkyProjection {
  double centre_x = 0.0;  // the zenith, pixel
  double centre_y = 0.0;
  double radius_x = 1.0;  // zenith to horizon across, pixels
  double radius_y = 1.0;  // zenith to horizon up and down, pixels
};

// A circle centred at (centre_x, centre_y) whose horizon lies radius_y pixels above and below
// the zenith and radius_y * pixel_aspect pixels beside it.
SkyProjection MakeSkyProjection(double centre_x, double centre_y, double radius_y,
                                double pixel_aspect);

// A point of the screen, pixels, not rounded.
struct SkyPoint {
  double x = 0.0;
  double y = 0.0;
};

// The pixel of the direction altitude, azimuth (degree; azimuth from south, west positive):
// zenith angle 90 - altitude over 90 of the way from the zenith to the rim, south down, north
// up, west right, east left. Below the horizon it lies outside the rim.
SkyPoint SkyPixel(const SkyProjection& p, double altitude, double azimuth);
SkyPoint SkyPixel(const SkyProjection& p, const model::SunPlace& place);

// The direction whose pixel is (x, y): SkyPixel's inverse. The zenith itself has azimuth 0.
model::SunPlace SkyPlaceAt(const SkyProjection& p, double x, double y);

}  // namespace orb::vesper
