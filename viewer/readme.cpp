/*
 * Finds the manual behind the end of the program's image and reads it piece by piece. open_readme
 * checks the block, decodes its header and keeps the file open; the topic table and the texts are
 * then read when asked for, at offsets from block_start, until close_readme. A failed open leaves
 * the readme closed and empty.
 */
#include "viewer/readme.h"

#include <algorithm>
#include <new>

#include "viewer/image_end.h"

namespace orb::viewer {

bool open_readme(Readme& readme, const std::string& path, std::ostream& standard_output) {
  close_readme(readme);
  if (!readme.file.Open(path)) return false;
  const std::optional<uint64_t> image_end = LoadImageEnd(readme.file);
  // The size test must come before the subtraction, which would wrap for an image end past the
  // file's.
  if (!image_end || *image_end > readme.file.size() ||
      readme.file.size() - *image_end < kLeastBlockSize) {
    close_readme(readme);
    standard_output << kNoAttachedData << std::flush;
    return false;
  }
  const std::string header = readme.file.Read(*image_end, kHeaderSize);
  if (header.size() < kHeaderSize) {
    close_readme(readme);
    return false;
  }
  readme.block_start = *image_end;
  readme.header = DecodeReadmeHeader(header);
  const uint64_t table_room = readme.file.size() - readme.block_start - kHeaderSize;
  // The count is held to the whole records the file has room for, and a negative one becomes 0.
  readme.topic_count = static_cast<int>(std::clamp<int64_t>(
      readme.header.topic_count, 0, static_cast<int64_t>(table_room / kTopicRecordSize)));
  return true;
}

TopicLevel read_topic_level(Readme& readme, uint16_t parent_id) {
  TopicLevel level;
  if (!readme.file.is_open() || readme.topic_count <= 0) return level;
  const size_t table_size = static_cast<size_t>(readme.topic_count) * kTopicRecordSize;
  const std::string table = readme.file.Read(readme.block_start + kTableOffset, table_size);
  // A table read short ends at its last whole record.
  for (size_t at = 0; at + kTopicRecordSize <= table.size(); at += kTopicRecordSize) {
    const TopicRecord record =
        DecodeTopicRecord(std::string_view(table).substr(at, kTopicRecordSize));
    if (record.parent_id != parent_id) continue;
    level.records.push_back(record);
    level.longest_title =
        std::max(level.longest_title, static_cast<int>(TitleText(record.title).size()));
  }
  return level;
}

std::optional<std::string> read_topic_text(Readme& readme, const TopicRecord& record) {
  if (!readme.file.is_open()) return std::nullopt;
  // A heading gives an empty text, which callers can tell from the nullopt of a failure.
  if (record.IsHeading()) return std::string();
  try {
    return readme.file.Read(readme.block_start + record.text_offset, UsedTextLength(record));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

void close_readme(Readme& readme) {
  readme.file.Close();
  readme.block_start = 0;
  readme.header = ReadmeHeader();
  readme.topic_count = 0;
}

}  // namespace orb::viewer
