// The manual block as the viewer reads it: the 126-byte header, one 80-byte record per entry
// of the lists in their order, then the texts back to back in that order. Numbers are
// little-endian; offsets count from the block's first byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orb::tools {

struct BlockEntry {
  uint16_t parent_id = 0;  // 0: the top-level list
  uint16_t group_id = 0;   // non-zero for a heading
  int16_t width = 1;
  uint16_t line_count = 1;
  uint8_t frame_attr = 0, text_attr = 0;
  std::string title;  // code page 437, at most 59 bytes
  std::string text;   // code page 437
};

// title and every entry's title must fit their 60-byte fields with the NUL, and the texts
// 16 bits of length each.
std::string WriteManualBlock(const std::string& title, uint8_t title_attr,
                             const std::vector<BlockEntry>& entries);

}  // namespace orb::tools
