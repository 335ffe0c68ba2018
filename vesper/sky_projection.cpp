/*
 * Maps sky directions to unrounded screen pixels and back through one SkyProjection, whose radii
 * must be non-zero because the inverse divides by them.
 */
#include "vesper/sky_projection.h"

#include <cmath>
#include <numbers>

namespace orb::vesper {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

SkyProjection MakeSkyProjection(double centre_x, double centre_y, double radius_y,
                                double pixel_aspect) {
  return {centre_x, centre_y, radius_y * pixel_aspect, radius_y};
}

SkyPoint SkyPixel(const SkyProjection& p, double altitude, double azimuth) {
  const double reach = (90.0 - altitude) / 90.0;  // 0 at the zenith, 1 on the horizon
  const double a = azimuth * kDegree;
  // Altitude 30, azimuth 90 gives reach 2/3 and sine 1: two thirds of radius_x right of the
  // centre.
  return {p.centre_x + p.radius_x * reach * std::sin(a),
          p.centre_y + p.radius_y * reach * std::cos(a)};
}

SkyPoint SkyPixel(const SkyProjection& p, const model::SunPlace& place) {
  return SkyPixel(p, place.altitude, place.azimuth);
}

model::SunPlace SkyPlaceAt(const SkyProjection& p, double x, double y) {
  // Dividing by each radius first removes the pixel aspect, so reach and angle are those of a true
  // circle.
  const double across = (x - p.centre_x) / p.radius_x;
  const double down = (y - p.centre_y) / p.radius_y;
  const double reach = std::hypot(across, down);
  // atan2 yields -180..180, so a direction drawn with azimuth 270 comes back as -90.
  const double azimuth = reach > 0.0 ? std::atan2(across, down) / kDegree : 0.0;
  return {90.0 - 90.0 * reach, azimuth};
}

}  // namespace orb::vesper
