// VESPER in motion: how fast it plays and where a day or a year of play begins and ends. One
// frame of play moves the sun time of the day (the sky and the gnomon) or the date (the year
// view) on by the speed.
#pragma once

#include <array>
#include <chrono>

#include "vesper/vesper_scene.h"

namespace orb::vesper {

// The speeds + and - step through: minutes of sun time a frame in the day's views, and days a
// frame in the year view.
inline constexpr std::array<int, 5> kMinutesPerFrame = {1, 2, 5, 10, 20};
inline constexpr std::array<int, 5> kDaysPerFrame = {1, 2, 3, 5, 10};
inline constexpr int kDefaultSpeed = 2;

// The shortest time between two frames of play: at most 10 frames a second.
inline constexpr std::chrono::milliseconds kFramePeriod{100};

struct VesperMotion {
  bool playing = false;
  int speed = kDefaultSpeed;  // index into kMinutesPerFrame and kDaysPerFrame
  bool loop_at_end = false;   // at the end of the day's daylight (or the year), start again
};

// The clock minutes a day of play runs between: sunrise to sunset, or the whole day (00:00 to
// 23:59) when the sun neither rises nor sets.
struct PlaySpan {
  double from = 0.0;
  double to = 0.0;
};
PlaySpan PlaySpanOf(const VesperSite& site, const VesperScene& scene);

// Play begins: from the day's sunrise (the year view: from 1 January) when the scene stands at
// the end already, else where it stands.
void StartPlay(const VesperSite& site, VesperScene& scene, VesperMotion& motion);

// One frame of play. Past the end (sunset, or 31 December) it stops there, or starts again at
// the beginning when loop_at_end is on.
void StepPlay(const VesperSite& site, VesperScene& scene, VesperMotion& motion);

}  // namespace orb::vesper
