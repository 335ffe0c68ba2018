// How long Esc waits for the rest of a key's sequence: the setting ESCDELAY, as curses names it.
#pragma once

namespace orb::platform::terminal {

// Long enough for the sequences of a local terminal's keys to arrive whole, short enough that
// Esc on its own answers at once.
constexpr int kDefaultEscapeDelayMs = 25;

// ESCDELAY in milliseconds, 0 to 10000; anything else (or nothing) is the default. Over a slow
// connection an arrow's bytes can come further apart than the default allows; such a user
// sets a longer delay, and the arrow then still arrives as an arrow.
int EscapeDelayFromSetting(const char* value);

}  // namespace orb::platform::terminal
