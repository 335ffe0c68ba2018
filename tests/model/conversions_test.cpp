#include "model/conversions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orb::model {
namespace {

TEST(Conversions, DegreesAndRadiansUseTheModelsPi) {
  EXPECT_FLOAT_EQ(fnrad(180.0f), 3.14159f);
  EXPECT_FLOAT_EQ(fndeg(3.14159f), 180.0f);
  // With pi = 3.14159 a full turn is a little short of 2 pi of the library.
  EXPECT_LT(fnrad(360.0f), 6.2831853f);
  for (float deg : {-720.0f, -90.0f, 0.0f, 23.45f, 111.75f, 400.0f}) {
    EXPECT_NEAR(fndeg(fnrad(deg)), deg, 1e-4f) << deg;
  }
}

// An angle so large that its product with pi would overflow is still converted to a finite
// one, close to the exact conversion; below that the product is formed first as always.
TEST(Conversions, HugeAnglesStayFinite) {
  for (const float deg : {1.08e38f, 1.1e38f, 3.4028235e38f, -3.4028235e38f}) {
    EXPECT_TRUE(std::isfinite(fnrad(deg))) << deg;
    EXPECT_NEAR(fnrad(deg) / (deg * (3.14159 / 180.0)), 1.0, 1e-6) << deg;
  }
  for (const float rad : {1.9e36f, 5e36f, -5.9e36f}) {  // up to 3.38E+38 degrees
    EXPECT_TRUE(std::isfinite(fndeg(rad))) << rad;
    EXPECT_NEAR(fndeg(rad) / (rad * (180.0 / 3.14159)), 1.0, 1e-6) << rad;
  }
  EXPECT_EQ(fnrad(1e38f), 1e38f * 3.14159f / 180.0f);
}

TEST(Conversions, SolarAndClockTimeAreInverse) {
  struct Case {
    float t, dst, offset;
  };
  for (const Case c : {Case{12.0f, 0.0f, 0.0f}, Case{4.5f, 1.0f, 0.5f}, Case{19.25f, 0.0f, -16.4f},
                       Case{-0.5f, 1.0f, 30.0f}}) {
    const float solar = fnsolar(c.t, c.dst, c.offset);
    EXPECT_NEAR(fnclock(c.dst, c.offset, solar), c.t, 1e-5f);
  }
  // A positive offset means the sun is ahead of the clock; daylight saving puts the clock ahead.
  EXPECT_FLOAT_EQ(fnsolar(12.0f, 0.0f, 30.0f), 12.5f);
  EXPECT_FLOAT_EQ(fnsolar(12.0f, 1.0f, 0.0f), 11.0f);
  EXPECT_FLOAT_EQ(fnclock(1.0f, 30.0f, 12.0f), 12.5f);
}

TEST(Conversions, ScalesMirrorAboutTheOrigin) {
  EXPECT_FLOAT_EQ(fnscale(90.0f, 4.0f, 18.0f, 320.0f), 340.0f);
  EXPECT_FLOAT_EQ(fnscale2(90.0f, 4.0f, 18.0f, 280.0f), 260.0f);
  for (float a : {-180.0f, -7.5f, 0.0f, 45.0f}) {
    EXPECT_FLOAT_EQ(fnscale(a, 3.0f, 7.0f, 100.0f) + fnscale2(a, 3.0f, 7.0f, 100.0f), 200.0f);
  }
}

}  // namespace
}  // namespace orb::model
