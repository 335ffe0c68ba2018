// VESPER's keys: what each does to the scene and to the motion.
//   Space       play / pause
//   Right, Left ten minutes on / back       Ctrl+Right, Ctrl+Left an hour on / back
//               (in the year view: the clock time of the marks, which stays in its day;
//               elsewhere past midnight into the next or the day before)
//   Up, Down    a day on / back              PgUp, PgDn a month on / back
//   Home, End   the June solstice (21 June) / the December solstice (21 December)
//   E           the next equinox
//   + -         faster / slower              L loop at the end on / off
//   1 2 3       the sky, the gnomon, the year              D the year view's dates on / off
//   N           now: the computer's clock at the site, in its standard time (and its
//               daylight-saving hour on the days the package applies it)
//   Esc Q       leave
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "vesper/vesper_motion.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

enum class KeyOutcome {
  kNothing,  // not one of VESPER's keys, or one that changes nothing here
  kChanged,  // the scene or the motion changed: the frame is drawn again
  kLeave,    // Esc or Q
};

KeyOutcome ApplyKey(std::string_view key, const VesperSite& site, VesperScene& scene,
                    VesperMotion& motion, const platform::Clock& clock);

// The scene at the moment utc (Coordinated Universal Time) on the site's clock: its standard
// time, UTC - LstW / 15 hours (LstW west positive), and the daylight-saving hour of that day
// as the package's reports add it. The package's calendar, which has no 29 February, takes
// that day as 1 March, as its day number does.
void SetSceneToMoment(const VesperSite& site, VesperScene& scene, const platform::DateTime& utc);

}  // namespace orb::vesper
