#include "vesper/vesper_loop.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "graphs/graph_frame.h"
#include "ui/display_values.h"
#include "vesper/help_line.h"
#include "vesper/scene_calendar.h"
#include "vesper/vesper_keys.h"
#include "vesper/view_draw.h"

namespace orb::vesper {
namespace {

using SteadyClock = std::chrono::steady_clock;

KeyOutcome TakeKey(Vesper& v, const std::string& key) {
  return ApplyKey(key, v.site, v.scene, v.motion, v.ui.machine.clock);
}

}  // namespace

void DrawFrame(Vesper& v) {
  platform::GraphicsScreen& screen = v.ui.machine.graphics;
  VesperScene shown = v.scene;
  if (shown.view == VesperView::kYear) {
    // Playing, the analemma grows with the date; paused, the whole year with the date in it,
    // the same picture whether the date was played to or stepped to.
    shown.marks_to_date = v.motion.playing;
  }
  DrawView(screen, v.site, shown);
  DrawHelpLine(screen, v.scene.view, v.motion);
}

void RunFrames(Vesper& v) {
  platform::Machine& machine = v.ui.machine;
  DrawFrame(v);
  for (;;) {
    if (!v.motion.playing) {
      // The frame shown, and the wait for a key costs nothing.
      const KeyOutcome outcome = TakeKey(v, machine.ReadKey());
      if (outcome == KeyOutcome::kLeave) return;
      if (outcome == KeyOutcome::kChanged) DrawFrame(v);
      continue;
    }
    machine.Present();
    // The next frame comes a whole period after this one was shown, however long it took to
    // draw: never more than 10 frames a second. Keys typed meanwhile act on the next frame.
    const auto frame_end = SteadyClock::now() + kFramePeriod;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(frame_end - SteadyClock::now());
      if (!machine.WaitForKeyFor(std::max(left, std::chrono::milliseconds(0)))) break;
      if (TakeKey(v, machine.Inkey()) == KeyOutcome::kLeave) return;
      if (!v.motion.playing) break;
    }
    if (v.motion.playing) StepPlay(v.site, v.scene, v.motion);
    DrawFrame(v);
  }
}

void RunVesper(Vesper& v) {
  platform::Machine& machine = v.ui.machine;
  machine.console().Clear();
  ui::ScreenSetup(machine, v.ui.display);
  params::ParamLoad(v.param_path, v.params, v.working);
  v.site = SiteFrom(v.params);
  // orb.dft's date, where the start-up options did not give one.
  if (!v.date_given) SetFileDate(v.scene, v.params.Month(), v.params.Day());
  graphs::EnterGraphMode(v.ui, "vesper");
  RunFrames(v);
}

}  // namespace orb::vesper
