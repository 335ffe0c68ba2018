// The help line on text row 25 under every view: VESPER's keys as the package's bars show
// them, each key in reverse video with what it does beside it. What fits in 80 columns changes
// with the state: paused, the keys that move through the days; playing, the speed and the loop
// with their settings; in the year view D for the marks' dates.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "vesper/vesper_motion.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

inline constexpr int kHelpRow = 25;

// One entry: its keys (CP437), shown in reverse video, and the word after them.
struct HelpEntry {
  std::string keys;
  std::string word;
};

std::vector<HelpEntry> HelpEntries(VesperView view, const VesperMotion& motion);

// The line as its characters, the entries one space apart (80 columns at most).
std::string HelpLineText(const std::vector<HelpEntry>& entries);

// Writes the line over the whole of row 25.
void DrawHelpLine(platform::GraphicsScreen& screen, VesperView view, const VesperMotion& motion);

}  // namespace orb::vesper
