// The line reading of BASIC's INPUT: a "? " prompt at the cursor and one line of typed text.
#pragma once

#include <cstddef>
#include <string>

#include "platform/machine.h"

namespace orb::runtime {

// The machine's line input took up to 255 characters.
inline constexpr size_t kMaxLineInput = 255;

// Prints "? " at the cursor and reads keys until Enter, echoing them at the cursor in the
// current colours. Characters 32-255 are typed in, up to kMaxLineInput; Backspace takes back
// the last one; Esc takes back the whole text; extended keys and other control keys are
// ignored. The text is shown from the cursor to the end of the row; a longer text scrolls
// within the row, its last characters in view, rather than running onto the rows below: the
// rows below are forms and tables that the line input cannot draw again. Cells typed over
// and then taken back are blanked; cells never typed over keep what they showed.
//
// The cursor shows while typing and has its earlier visibility afterwards; after Enter it
// stands at column 1 of the next row (on row 25 it stays on row 25: no scrolling).
//
// Returns the text as typed, blanks included; the caller trims it.
std::string LineInput(platform::Machine& m);

// The same, with the text shown in the `width` cells after the prompt (at least one, at
// most to the end of the row): a form's field that must not run over the form's frame.
std::string LineInput(platform::Machine& m, int width);

}  // namespace orb::runtime
