// The manual block behind the viewer's own load image: opened once at start, then read on
// demand. The file's size bounds every read, so a damaged or cut-off block shows what it holds
// and never more.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "viewer/own_file.h"
#include "viewer/readme_layout.h"

namespace orb::viewer {

// Printed when the file ends too soon behind the load image to hold a manual.
inline constexpr std::string_view kNoAttachedData = "Readme error: no attached data.\n";

// Fewer bytes than this behind the image mean that no manual is attached.
inline constexpr uint64_t kLeastBlockSize = 16;

struct Readme {
  OwnFile file;
  uint64_t block_start = 0;
  ReadmeHeader header;
  // The records the table really holds: the header's count, less the records the file is too
  // short for, and 0 for a negative count.
  int topic_count = 0;
};

// Opens the program's own file at path and reads the block's header. False when the file cannot
// be opened or the header cannot be read whole (nothing printed), or when no manual is attached
// (kNoAttachedData on standard_output).
bool open_readme(Readme& readme, const std::string& path, std::ostream& standard_output);

struct TopicLevel {
  std::vector<TopicRecord> records;  // in table order
  int longest_title = 0;
};

// The records whose parent_id is parent_id, read from the file each time a list opens.
TopicLevel read_topic_level(Readme& readme, uint16_t parent_id);

// The record's text, cut where the file ends; an empty text for a heading, whose text is never
// shown. Nothing when no file is open or there is no memory for the text.
std::optional<std::string> read_topic_text(Readme& readme, const TopicRecord& record);

void close_readme(Readme& readme);

}  // namespace orb::viewer
