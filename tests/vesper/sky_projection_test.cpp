// The sky's projection: the zenith at the centre, the horizon at the rim, north up, east left
// and west right as the sky is seen looking up, the distance from the centre proportional to
// the zenith angle, and SkyPlaceAt undoing SkyPixel.
#include "vesper/sky_projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orb::vesper {
namespace {

// 100 pixels from the zenith to the horizon up and down, 136 across (EGA's pixel aspect).
const SkyProjection kSky = MakeSkyProjection(300.0, 170.0, 100.0, 1.36);

TEST(SkyProjection, PlacesDirectionsByZenithAngleNorthUpEastLeft) {
  const double half = std::sqrt(0.5);
  struct Case {
    const char* name;
    double altitude, azimuth;
    double x, y;
  } const cases[] = {
      {"zenith", 90.0, 37.0, 300.0, 170.0},
      {"north_on_the_rim_above", 0.0, 180.0, 300.0, 70.0},
      {"north_from_the_west_side", 0.0, -180.0, 300.0, 70.0},
      {"south_on_the_rim_below", 0.0, 0.0, 300.0, 270.0},
      {"east_on_the_rim_left", 0.0, -90.0, 164.0, 170.0},
      {"west_on_the_rim_right", 0.0, 90.0, 436.0, 170.0},
      {"altitude_60_south_a_third_out", 60.0, 0.0, 300.0, 170.0 + 100.0 / 3.0},
      {"altitude_30_east_two_thirds_out", 30.0, -90.0, 300.0 - 136.0 * 2.0 / 3.0, 170.0},
      {"altitude_45_south_west", 45.0, 45.0, 300.0 + 68.0 * half, 170.0 + 50.0 * half},
      {"altitude_45_north_east", 45.0, -135.0, 300.0 - 68.0 * half, 170.0 - 50.0 * half},
      {"below_the_horizon_outside_the_rim", -9.0, 0.0, 300.0, 280.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SkyPoint at = SkyPixel(kSky, c.altitude, c.azimuth);
    EXPECT_NEAR(at.x, c.x, 1e-9);
    EXPECT_NEAR(at.y, c.y, 1e-9);
    const SkyPoint same = SkyPixel(kSky, model::SunPlace{c.altitude, c.azimuth});
    EXPECT_EQ(same.x, at.x);
    EXPECT_EQ(same.y, at.y);
  }
}

TEST(SkyProjection, SkyPlaceAtUndoesSkyPixel) {
  for (double altitude = -10.0; altitude < 90.0; altitude += 7.5) {
    for (double azimuth = -175.0; azimuth <= 180.0; azimuth += 25.0) {
      const SkyPoint at = SkyPixel(kSky, altitude, azimuth);
      const model::SunPlace back = SkyPlaceAt(kSky, at.x, at.y);
      EXPECT_NEAR(back.altitude, altitude, 1e-9) << altitude << " " << azimuth;
      EXPECT_NEAR(back.azimuth, azimuth, 1e-9) << altitude << " " << azimuth;
    }
  }
  const model::SunPlace zenith = SkyPlaceAt(kSky, 300.0, 170.0);
  EXPECT_EQ(zenith.altitude, 90.0);
  EXPECT_EQ(zenith.azimuth, 0.0);
}

}  // namespace
}  // namespace orb::vesper
