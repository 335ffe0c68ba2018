// VESPER's loop: a frame drawn when the scene changed, a key wait without the processor while
// paused, and while playing a frame each kFramePeriod at most, the keys read as they come.
#pragma once

#include "vesper/vesper.h"

namespace orb::vesper {

// The views until Esc or Q, from the frame of v.scene; the screen is in the graphics mode.
void RunFrames(Vesper& v);

}  // namespace orb::vesper
