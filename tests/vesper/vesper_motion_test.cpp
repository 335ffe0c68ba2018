// Play: a frame's step by the speed, the stop at sunset (or at the year's end), the loop back to
// sunrise (or to 1 January), and the whole day when the sun neither rises nor sets.
#include "vesper/vesper_motion.h"

#include <gtest/gtest.h>

#include "tests/vesper/vesper_test_site.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

VesperScene JuneDay(VesperView view = VesperView::kSky) {
  VesperScene scene;
  scene.view = view;
  scene.year = 2026;
  scene.month = 6;
  scene.day = 21;
  return scene;
}

TEST(VesperMotion, PlayStepsBySpeedAndStopsAtSunset) {
  const VesperSite site = testing::NewYork();
  VesperScene scene = JuneDay();
  const SunDayTrack day = TrackOfDay(site, scene.source, 2026, 6, 21);
  ASSERT_EQ(day.kind, model::DaylightKind::kRiseAndSet);
  VesperMotion motion;
  StartPlay(site, scene, motion);
  ASSERT_TRUE(motion.playing);
  StepPlay(site, scene, motion);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, 720 + kMinutesPerFrame[kDefaultSpeed]);
  motion.speed = 0;
  StepPlay(site, scene, motion);
  EXPECT_DOUBLE_EQ(scene.clock_minutes,
                   720 + kMinutesPerFrame[kDefaultSpeed] + kMinutesPerFrame[0]);
  // To sunset, and no further: it stands at sunset, paused.
  motion.speed = kDefaultSpeed;
  int frames = 0;
  while (motion.playing && frames < 1000) {
    StepPlay(site, scene, motion);
    ++frames;
  }
  EXPECT_FALSE(motion.playing);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, day.set * 60.0);
  EXPECT_GT(frames, 10);
  // Play again at sunset starts the day over at sunrise.
  StartPlay(site, scene, motion);
  EXPECT_TRUE(motion.playing);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, day.rise * 60.0);
}

TEST(VesperMotion, LoopGoesBackToSunrise) {
  const VesperSite site = testing::Sydney();
  VesperScene scene = JuneDay();
  const SunDayTrack day = TrackOfDay(site, scene.source, 2026, 6, 21);
  VesperMotion motion;
  motion.loop_at_end = true;
  scene.clock_minutes = day.set * 60.0 - 1.0;
  StartPlay(site, scene, motion);
  StepPlay(site, scene, motion);
  EXPECT_TRUE(motion.playing);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, day.rise * 60.0);
  EXPECT_EQ(scene.day, 21);
}

// Tromso on 21 June: the sun never sets, and play runs the 24 hours.
TEST(VesperMotion, PolarDayPlaysTheWholeDay) {
  const VesperSite site = testing::Tromso();
  VesperScene scene = JuneDay();
  ASSERT_EQ(TrackOfDay(site, scene.source, 2026, 6, 21).kind, model::DaylightKind::kPolarDay);
  VesperMotion motion;
  scene.clock_minutes = 23 * 60 + 50;
  StartPlay(site, scene, motion);
  StepPlay(site, scene, motion);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, 23 * 60 + 55);
  StepPlay(site, scene, motion);
  EXPECT_FALSE(motion.playing);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, 23 * 60 + 59);
  StartPlay(site, scene, motion);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, 0);
}

TEST(VesperMotion, YearViewStepsTheDateToTheYearsEndOrLoops) {
  const VesperSite site = testing::NewYork();
  VesperScene scene = JuneDay(VesperView::kYear);
  scene.month = 12;
  scene.day = 25;
  VesperMotion motion;
  StartPlay(site, scene, motion);
  StepPlay(site, scene, motion);
  EXPECT_EQ(scene.day, 25 + kDaysPerFrame[kDefaultSpeed]);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, 720);  // the marks' time stays
  StepPlay(site, scene, motion);
  StepPlay(site, scene, motion);
  EXPECT_FALSE(motion.playing);
  EXPECT_EQ(scene.year, 2026);
  EXPECT_EQ(scene.month, 12);
  EXPECT_EQ(scene.day, 31);
  StartPlay(site, scene, motion);
  EXPECT_EQ(scene.month, 1);
  EXPECT_EQ(scene.day, 1);
  motion.loop_at_end = true;
  scene.month = 12;
  scene.day = 30;
  StepPlay(site, scene, motion);
  EXPECT_TRUE(motion.playing);
  EXPECT_EQ(scene.year, 2026);
  EXPECT_EQ(scene.month, 1);
  EXPECT_EQ(scene.day, 1);
}

}  // namespace
}  // namespace orb::vesper
