// Values the PC's BIOS keeps in its data area (segment 0040h) that the programs read.
#pragma once

#include <cstdint>

namespace orb::platform {

namespace equipment {
// Bits 4-5 of the equipment word at 0040:0010: the video mode the machine started in.
inline constexpr uint8_t kVideoMask = 0x30;
inline constexpr uint8_t kVideoOwnBios = 0x00;   // EGA/VGA with a BIOS of its own
inline constexpr uint8_t kVideoColour40 = 0x10;  // colour adapter, 40 x 25
inline constexpr uint8_t kVideoColour80 = 0x20;  // colour adapter, 80 x 25
inline constexpr uint8_t kVideoMono80 = 0x30;    // monochrome adapter, 80 x 25
}  // namespace equipment

struct Bios {
  uint8_t equipment_byte = equipment::kVideoColour80;
  // The video mode in force at start (0040:0049): 7, monochrome text, on the monochrome
  // adapter; 3, 80 x 25 colour text, otherwise. 2 (80 x 25 text in shades of grey) is the
  // colour adapter told to show no colours.
  uint8_t video_mode = (equipment_byte & equipment::kVideoMask) == equipment::kVideoMono80 ? 7 : 3;
  // Character columns of the text mode (0040:004A).
  uint16_t screen_columns = 80;

  // ORB_ADAPTER=mono reports the monochrome adapter; anything else, or nothing, colour.
  static Bios FromEnvironment();
};

}  // namespace orb::platform
