// The latitude-range bound on counts far beyond what one-at-a-time dropping can handle, and
// its agreement with one-at-a-time dropping wherever that ends.
#include <gtest/gtest.h>

#include <cmath>

#include "params/param_set.h"

namespace orb::params {
namespace {

float Bounded(float low, float step, float curves) {
  ParamSet p;
  ParamDefaults(p);
  p.LatLow() = low;
  p.LatStep() = step;
  p.LatCurves() = curves;
  ApplyLatitudeRangeBound(p);
  return p.LatCurves();
}

// Drops one curve at a time while the highest latitude is above 90, stopping at zero curves.
float DroppedOneAtATime(float low, float step, float curves) {
  while (curves > 0 && low + (curves - 1) * step > 90) curves -= 1;
  return curves < 0 ? 0 : curves;
}

TEST(LatitudeRangeBound, HugeCountsComeDownToTheCurvesThatFit) {
  struct Case {
    float low, step, curves, expected;
  };
  for (const Case c : {
           Case{0, 10, 1e20f, 10},          // 0, 10, ..., 90
           Case{0, 10, 3.4028235e38f, 10},  // the largest count the file holds
           Case{-3e7f, 1, 5e7f, 30000090},  // 30000091 is no float; its last one is 92
           Case{60, 10, 1e30f, 4},          // 60, 70, 80, 90
           Case{-1e30f, 1e-10f, 3.4028235e38f, 3.4028235e38f},     // all far below 90
           Case{-3.4028235e38f, 3.4028235e38f, 3.4028235e38f, 2},  // -max, then 0
           Case{95, 0, 1e20f, 0},                                  // never comes down
           Case{95, -1e-20f, 1e20f, 0},       // only goes up as curves are dropped
           Case{0, 3.4028235e38f, 1e20f, 1},  // the second latitude is already far off
           Case{91, 1, 3.4028235e38f, 0},     // even the first is above 90
           Case{0, 10, -1e20f, 0},            // no curves, and never fewer than none
       }) {
    EXPECT_EQ(Bounded(c.low, c.step, c.curves), c.expected)
        << c.low << " " << c.step << " " << c.curves;
  }
}

TEST(LatitudeRangeBound, EndsWhereOneAtATimeCannot) {
  // Above 2^24 taking 1 off a float count changes nothing.
  EXPECT_EQ(Bounded(-3e7f, 1, 3.4028235e38f), 30000090);
  EXPECT_EQ(Bounded(-3e7f, 0.5f, 1e20f), 60000180);  // 60000184 would end at 92
}

TEST(LatitudeRangeBound, AgreesWithOneAtATimeOnOrdinaryRanges) {
  // Steps such as 0.3 or 0.7 put the last latitude a rounding away from 90, where the float
  // sum decides; whole and fractional counts, negative starts and steps as the form allows.
  const float lows[] = {-90, -33.3f, -10, 0, 0.3f, 0.7f, 1, 12.5f, 30, 60, 89.9f, 90, 95};
  const float steps[] = {-10, 0, 0.1f, 0.3f, 0.7f, 1, 1.1f, 2.5f, 3, 7.7f, 10, 45, 200};
  const float curves[] = {-3, 0, 0.5f, 1, 2, 3.5f, 5, 10, 11, 31, 100, 301, 1001, 4000.25f};
  int compared = 0;
  for (const float low : lows) {
    for (const float step : steps) {
      for (const float count : curves) {
        ASSERT_EQ(Bounded(low, step, count), DroppedOneAtATime(low, step, count))
            << low << " " << step << " " << count;
        ++compared;
      }
    }
  }
  // The edge itself: ranges whose exact last latitude is 90.
  for (int n = 2; n <= 1000; ++n) {
    for (const float low : {0.f, 0.3f, -45.f, 89.f}) {
      const float step = (90 - low) / static_cast<float>(n - 1);
      for (const float count : {static_cast<float>(n), static_cast<float>(n + 1), 5000.5f}) {
        ASSERT_EQ(Bounded(low, step, count), DroppedOneAtATime(low, step, count))
            << low << " " << step << " " << count;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace orb::params
