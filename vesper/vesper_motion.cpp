/*
 * Advances the date in the year view and the clock in the others, one step a call. StartPlay sets
 * the playing flag and rewinds a finished scene; StepPlay then moves it and clears the flag at the
 * end unless looping. Neither tests the flag, and speed must be a valid table index.
 */
#include "vesper/vesper_motion.h"

#include <algorithm>

#include "vesper/scene_calendar.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

constexpr double kLastMinute = 24 * 60 - 1;

bool AtYearEnd(const VesperScene& scene) {
  return scene.month == 12 && scene.day == 31;
}

void StepYear(VesperScene& scene, VesperMotion& motion) {
  const int year = scene.year;
  AddDays(scene, kDaysPerFrame[static_cast<size_t>(motion.speed)]);
  if (scene.year == year) return;
  // The old year is put back so play stays in it: at speed 2, 30 December plus 3 days is 2
  // January, held at 31 December or looped to 1 January.
  scene.year = year;
  if (motion.loop_at_end) {
    scene.month = 1;
    scene.day = 1;
  } else {
    scene.month = 12;
    scene.day = 31;
    motion.playing = false;
  }
}

}  // namespace

PlaySpan PlaySpanOf(const VesperSite& site, const VesperScene& scene) {
  const SunDayTrack day = TrackOfDay(site, scene.source, scene.year, scene.month, scene.day);
  if (day.kind != model::DaylightKind::kRiseAndSet) return {0.0, kLastMinute};
  // Hours to minutes, held within the day: a set at 24.2 h, 1452 min, gives 1439.
  return {std::clamp(day.rise * 60.0, 0.0, kLastMinute),
          std::clamp(day.set * 60.0, 0.0, kLastMinute)};
}

void StartPlay(const VesperSite& site, VesperScene& scene, VesperMotion& motion) {
  motion.playing = true;
  if (scene.view == VesperView::kYear) {
    if (AtYearEnd(scene)) {
      scene.month = 1;
      scene.day = 1;
    }
    return;
  }
  const PlaySpan span = PlaySpanOf(site, scene);
  if (scene.clock_minutes >= span.to) scene.clock_minutes = span.from;
}

void StepPlay(const VesperSite& site, VesperScene& scene, VesperMotion& motion) {
  if (scene.view == VesperView::kYear) {
    StepYear(scene, motion);
    return;
  }
  const PlaySpan span = PlaySpanOf(site, scene);
  const double next = scene.clock_minutes + kMinutesPerFrame[static_cast<size_t>(motion.speed)];
  if (next < span.to) {
    scene.clock_minutes = next;
  } else if (motion.loop_at_end) {
    scene.clock_minutes = span.from;
  } else {
    scene.clock_minutes = span.to;
    motion.playing = false;
  }
}

}  // namespace orb::vesper
