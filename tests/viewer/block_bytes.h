// Blocks written byte by byte for the reader's tests, damaged ones included, and the DOS
// executable header they sit behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/readme_layout.h"

namespace orb::testing {

inline void AppendLittleEndian(std::string& bytes, uint64_t value, int width) {
  for (int k = 0; k < width; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// A DOS load image of image_size bytes: its header gives the size in pages and last-page bytes.
inline std::string DosImage(uint32_t image_size) {
  std::string image = "MZ";
  AppendLittleEndian(image, image_size % 512, 2);
  AppendLittleEndian(image, (image_size + 511) / 512, 2);
  image.resize(image_size, '\x90');
  return image;
}

inline std::string HeaderBytes(std::string_view title, int16_t topic_count,
                               uint16_t title_attr = 0) {
  std::string bytes(viewer::kIdentText);
  bytes.resize(60, '\0');
  bytes += title;
  bytes.resize(120, '\0');
  AppendLittleEndian(bytes, 0, 2);
  AppendLittleEndian(bytes, static_cast<uint16_t>(topic_count), 2);
  AppendLittleEndian(bytes, title_attr, 2);
  return bytes;
}

struct RawRecord {
  uint32_t text_offset = 0;
  uint32_t text_length = 0;
  uint16_t parent_id = 0;
  uint16_t group_id = 0;
  uint16_t width = 1;
  uint16_t line_count = 0;
  uint16_t frame_attr = 0;
  uint16_t text_attr = 0;
  std::string title;  // cut or zero-padded to 60 bytes
};

inline std::string RecordBytes(const RawRecord& r) {
  std::string bytes;
  AppendLittleEndian(bytes, r.text_offset, 4);
  AppendLittleEndian(bytes, r.text_length, 4);
  for (uint16_t field : {r.parent_id, r.group_id, r.width, r.line_count, r.frame_attr, r.text_attr})
    AppendLittleEndian(bytes, field, 2);
  bytes += r.title.substr(0, viewer::kTitleSize);
  bytes.resize(viewer::kTopicRecordSize, '\0');
  return bytes;
}

}  // namespace orb::testing
