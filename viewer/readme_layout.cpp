/*
 * Decodes the manual's header and topic records field by field from fixed byte offsets, so struct
 * padding plays no part. No length is checked here: callers must pass the whole header or record.
 */
#include "viewer/readme_layout.h"

#include <algorithm>
#include <cstring>

#include "viewer/byte_order.h"

namespace orb::viewer {

// The view points into title and lives no longer than that array; a title without a NUL fills it
// whole.
std::string_view TitleText(const std::array<char, kTitleSize>& title) {
  const auto end = std::find(title.begin(), title.end(), '\0');
  return std::string_view(title.data(), static_cast<size_t>(end - title.begin()));
}

ReadmeHeader DecodeReadmeHeader(std::string_view bytes) {
  ReadmeHeader header;
  std::memcpy(header.ident.data(), bytes.data(), kIdentSize);
  std::memcpy(header.title.data(), bytes.data() + 60, kTitleSize);
  // Signed, so 0xFFFF becomes -1, which readme.h counts as no topics.
  header.topic_count = static_cast<int16_t>(UnpackU16(bytes, 122));
  header.title_attr = UnpackU16(bytes, 124);
  return header;
}

TopicRecord DecodeTopicRecord(std::string_view bytes) {
  TopicRecord record;
  record.text_offset = UnpackU32(bytes, 0);
  record.text_length = UnpackU32(bytes, 4);
  record.parent_id = UnpackU16(bytes, 8);
  record.group_id = UnpackU16(bytes, 10);
  record.width = static_cast<int16_t>(UnpackU16(bytes, 12));
  record.line_count = UnpackU16(bytes, 14);
  record.frame_attr = UnpackU16(bytes, 16);
  record.text_attr = UnpackU16(bytes, 18);
  std::memcpy(record.title.data(), bytes.data() + 20, kTitleSize);
  return record;
}

}  // namespace orb::viewer
