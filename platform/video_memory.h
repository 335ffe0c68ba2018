// The text screen's video memory as it passes from a program to the child it starts.
//
// On the PC, a program started from another finds the screen as its parent left it: video
// memory belongs to the machine, not to a program, so the manual viewer can open its windows
// over the calculator's screen. Here each program is its own process with its own re-created
// screen, so the parent writes its cells to a private file for the child's start, named by
// the setting ORB_VIDEO_MEMORY; the child loads them before it draws anything.
#pragma once

#include <optional>
#include <string>

#include "platform/text_screen.h"

namespace orb::platform {

inline constexpr char kVideoMemoryVariable[] = "ORB_VIDEO_MEMORY";

// The cells and cursor of screen in a new file of this user's alone (in TMPDIR, else /tmp);
// returns its path, or nothing when it cannot be written (the child then starts on a blank
// screen, as it would on a terminal of its own).
std::optional<std::string> SaveVideoMemory(const TextScreen& screen);

// Fills screen with the cells and cursor of a file SaveVideoMemory wrote. Returns false,
// leaving screen as it was, for anything else: a missing or foreign file, a link, another
// size, a damaged header.
bool LoadVideoMemory(const std::string& path, TextScreen& screen);

// At a program's start: the screen its parent handed over, if any. The setting is taken out
// of the environment, so that it is not passed on again.
void TakeOverVideoMemory(TextScreen& screen);

}  // namespace orb::platform
