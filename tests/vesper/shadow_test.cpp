// The gnomon's geometry: the shadow's tip for a sun's place, the plan of the ground on the two
// adapters, and segments cut to the plan's box.
#include "vesper/shadow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics_screen.h"

namespace orb::vesper {
namespace {

// A sun in the south throws the shadow north, one in the west throws it east; at 45 degrees the
// shadow is as long as the stick, at 30 degrees sqrt 3 times, at 60 degrees 1 / sqrt 3.
TEST(Shadow, TipLiesCotAltitudeAwayOppositeTheAzimuth) {
  const double r3 = std::sqrt(3.0);
  const struct {
    double altitude, azimuth;
    double east, north;
  } kTips[] = {
      {45, 0, 0, 1},
      {45, 90, 1, 0},
      {30, -90, -r3, 0},
      {60, 180, 0, -1 / r3},
      {60, -180, 0, -1 / r3},
      {45, 45, std::sqrt(0.5), std::sqrt(0.5)},
      {30, -135, -r3 * std::sqrt(0.5), -r3 * std::sqrt(0.5)},
      {90, 37, 0, 0},
  };
  for (const auto& c : kTips) {
    SCOPED_TRACE(::testing::Message() << "altitude " << c.altitude << " azimuth " << c.azimuth);
    const std::optional<GroundPoint> tip = ShadowTip({c.altitude, c.azimuth});
    ASSERT_TRUE(tip);
    EXPECT_NEAR(tip->east, c.east, 1e-12);
    EXPECT_NEAR(tip->north, c.north, 1e-12);
  }
  EXPECT_FALSE(ShadowTip({0.0, 10.0}));
  EXPECT_FALSE(ShadowTip({-12.0, 100.0}));
}

// A stick height is as long across as down on the monitor, the rings of 1 to 4 heights fit in the
// box, and the foot is on whole pixels so the noon line is one column.
TEST(Shadow, PlanIsRoundOnTheMonitorAndHoldsFourRings) {
  const struct {
    int mode;
    float aspect;
    int width;
  } kModes[] = {{platform::graphics_mode::kEga640, platform::kPixelAspectEga, 400},
                {platform::graphics_mode::kMono720, platform::kPixelAspectMono, 450}};
  for (const auto& m : kModes) {
    const GroundPlan plan = GnomonPlan(m.mode);
    EXPECT_NEAR(plan.unit_x, plan.unit_y * m.aspect, 1e-4);
    EXPECT_EQ(plan.right - plan.left + 1, m.width);
    EXPECT_EQ(plan.bottom, 24 * 14 - 1);
    EXPECT_EQ(plan.foot_x, std::floor(plan.foot_x));
    EXPECT_EQ(plan.foot_y, std::floor(plan.foot_y));
    EXPECT_LT(plan.foot_x + 4 * plan.unit_x, plan.right);
    EXPECT_GT(plan.foot_x - 4 * plan.unit_x, plan.left);
    EXPECT_LT(plan.foot_y + 4 * plan.unit_y, plan.bottom);
    EXPECT_GT(plan.foot_y - 4 * plan.unit_y, plan.top);
    const PlanPixel p = PlanPixelOf(plan, {2.0, -1.0});
    EXPECT_DOUBLE_EQ(p.x, plan.foot_x + 2 * plan.unit_x);
    EXPECT_DOUBLE_EQ(p.y, plan.foot_y + plan.unit_y);
  }
}

// On a box 0..100 by 0..50 with the foot at its centre, 5 pixels in from the edge on the way
// toward the sun: down (south) for a sun in the south, left for one in the west, and on the
// bottom edge for one in the south-west, whose way runs down as far as left.
TEST(Shadow, SunIsMarkedTowardItsAzimuthInsideTheBox) {
  GroundPlan plan;
  plan.right = 100;
  plan.bottom = 50;
  plan.foot_x = 50;
  plan.foot_y = 25;
  plan.unit_x = plan.unit_y = 10;
  const struct {
    double azimuth;
    PlanPixel at;
  } kMarks[] = {
      {0, {50, 45}},  {90, {5, 25}},  {-90, {95, 25}},
      {180, {50, 5}}, {45, {30, 45}}, {-135, {70, 5}},
  };
  for (const auto& c : kMarks) {
    SCOPED_TRACE(c.azimuth);
    const PlanPixel at = SunMarkOf(plan, {30.0, c.azimuth}, 5.0);
    EXPECT_NEAR(at.x, c.at.x, 1e-9);
    EXPECT_NEAR(at.y, c.at.y, 1e-9);
  }
}

// A box 0..100 by 0..50: segments inside, across one or two edges, along an edge, and outside.
TEST(Shadow, SegmentsAreCutToThePlansBox) {
  GroundPlan plan;
  plan.right = 100;
  plan.bottom = 50;
  const struct {
    PlanPixel a, b;
    bool kept;
    PlanPixel ca, cb;
  } kCuts[] = {
      {{10, 10}, {90, 40}, true, {10, 10}, {90, 40}},
      {{50, 25}, {150, 25}, true, {50, 25}, {100, 25}},
      {{-50, 25}, {150, 25}, true, {0, 25}, {100, 25}},
      {{50, -50}, {50, 100}, true, {50, 0}, {50, 50}},
      {{-100, -50}, {100, 50}, true, {0, 0}, {100, 50}},
      {{0, 60}, {100, 60}, false, {}, {}},
      {{110, 0}, {200, 50}, false, {}, {}},
      {{-10, 40}, {10, 60}, true, {0, 50}, {0, 50}},
      {{-20, 40}, {0, 60}, false, {}, {}},
  };
  for (const auto& c : kCuts) {
    SCOPED_TRACE(::testing::Message() << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y);
    const std::optional<PlanSegment> s = ClipToPlan(plan, c.a, c.b);
    ASSERT_EQ(s.has_value(), c.kept);
    if (!s) continue;
    EXPECT_NEAR(s->a.x, c.ca.x, 1e-9);
    EXPECT_NEAR(s->a.y, c.ca.y, 1e-9);
    EXPECT_NEAR(s->b.x, c.cb.x, 1e-9);
    EXPECT_NEAR(s->b.y, c.cb.y, 1e-9);
  }
}

}  // namespace
}  // namespace orb::vesper
