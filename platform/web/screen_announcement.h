// What the page tells a screen reader of the screen: after a key, what changed and nothing
// else (the item the mark moved to, and the rows whose characters changed), and on demand the
// whole screen. Both are plain text: the box, shade and block glyphs of the frames are left
// out, so that only words, numbers and signs are read.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/text_screen.h"

namespace orb::platform {

// The characters and colours on show: the text screen, or the characters on the graphics
// screen in one colour.
TextScreen TextOnShow(const Machine& machine);

// What changed from before to after, one line for each thing to read: first the newly marked
// item (a stretch of cells that kept its characters and took the colours few cells have), then
// each row whose characters changed and that holds something to read. Empty when nothing
// changed that can be read.
std::string Announcement(const TextScreen& before, const TextScreen& after);

// The whole screen, its 25 rows as 25 lines.
std::string ScreenReading(const TextScreen& screen);

// A row's CP437 characters as they are read, in UTF-8: the frame glyphs and drawn rules
// ("-----") out, blanks run together, none at either end.
std::string SpokenText(std::string_view cp437);

}  // namespace orb::platform
