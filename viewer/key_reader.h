// The viewer's keys: the character code of a key that gives one (1..255), else its scan code
// x 256 + 0x20.
#pragma once

#include <cstdint>

#include "viewer/screen_layer.h"

namespace orb::viewer {

namespace key {
inline constexpr uint16_t kCtrlEnter = 10;
inline constexpr uint16_t kEnter = 13;
inline constexpr uint16_t kCtrlW = 23;
inline constexpr uint16_t kCtrlZ = 26;
inline constexpr uint16_t kEsc = 27;
inline constexpr uint16_t kHome = 0x4720;
inline constexpr uint16_t kUp = 0x4820;
inline constexpr uint16_t kPgUp = 0x4920;
inline constexpr uint16_t kLeft = 0x4B20;
inline constexpr uint16_t kRight = 0x4D20;
inline constexpr uint16_t kEnd = 0x4F20;
inline constexpr uint16_t kDown = 0x5020;
inline constexpr uint16_t kPgDn = 0x5120;
inline constexpr uint16_t kCtrlPgDn = 0x7620;
inline constexpr uint16_t kCtrlPgUp = 0x8420;
// A click or tap of the pointer; where it was, ScreenLayer's machine.last_click() tells.
inline constexpr uint16_t kClick = 0xFE20;
}  // namespace key

// Whether a key is waiting; it stays waiting. Never blocks.
bool key_ready(ScreenLayer& s);
// Waits for the next key, without using the processor, and takes it.
uint16_t get_key(ScreenLayer& s);

}  // namespace orb::viewer
