// vesper --png, --svg and --gif: a view drawn on a machine without a terminal and written to
// files, one frame as orbgraph's pictures are made, or the day or the year played into an
// animated GIF.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/machine.h"
#include "vesper/vesper_command_line.h"
#include "vesper/vesper_scene.h"

namespace orb::vesper {

// The speed the animation plays at: a frame every 10 minutes of the day's clock, or every 5
// days of the year (kMinutesPerFrame and kDaysPerFrame).
inline constexpr int kAnimationSpeed = 3;
// The last frame stays a second before the animation starts again.
inline constexpr int kLastFrameDelay = 100;

// The animation's scenes, as playing shows them at kAnimationSpeed from the start: the sky and
// gnomon from the day's sunrise to its sunset (00:00 to 23:59 when the sun does not rise and
// set), the year view from 1 January to 31 December of its year at the scene's clock time.
std::vector<VesperScene> AnimationScenes(const VesperSite& site, const VesperScene& start);

// The animation of start's day or year as a GIF's bytes, each frame drawn on screen (in mode
// 3 or 9), a tenth of a second each and kLastFrameDelay on the last. None, with *error set,
// when giflib failed.
std::optional<std::string> AnimationGif(platform::GraphicsScreen& screen, const VesperSite& site,
                                        const VesperScene& start, std::string* error);

// Draws the command's scene on machine and writes its files. Returns the exit status: 0
// written, 1 a file could not be written, 2 the parameter file could not be read (nothing
// written then). Messages go to errors, after "vesper: ".
int ExportVesper(platform::Machine& machine, const VesperCommand& command, FILE* errors);

}  // namespace orb::vesper
