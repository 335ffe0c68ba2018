// Fuzz target: the manual block reader. A file of any bytes behind a load image, or a whole
// file that starts as a DOS or ELF executable, opens or is refused; an opened block's whole
// topic tree reads without a read past the file, and every text cuts into lines the page
// viewer can hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/support/temp_dir.h"
#include "viewer/readme.h"
#include "viewer/topic_lines.h"

namespace {

using orb::fuzzing::Check;

using namespace orb::viewer;

// Reads the lists from the top, each group's list once (a damaged table may point a group at
// itself or at a list above it), and every topic's text.
void ReadTree(Readme& readme) {
  std::set<uint16_t> listed;
  std::vector<uint16_t> lists = {0};
  int records_seen = 0;
  while (!lists.empty()) {
    const uint16_t parent = lists.back();
    lists.pop_back();
    if (!listed.insert(parent).second) continue;
    const TopicLevel level = read_topic_level(readme, parent);
    Check(level.records.size() <= static_cast<size_t>(readme.topic_count));
    records_seen += static_cast<int>(level.records.size());
    Check(records_seen <= readme.topic_count);
    for (const TopicRecord& record : level.records) {
      Check(static_cast<int>(TitleText(record.title).size()) <= level.longest_title);
      if (record.IsHeading()) {
        lists.push_back(record.group_id);
        continue;
      }
      const std::optional<std::string> text = read_topic_text(readme, record);
      Check(text.has_value());
      Check(text->size() <= UsedTextLength(record));
      Check(readme.block_start + record.text_offset + text->size() <= readme.file.size() ||
            text->empty());
      const TopicLines lines = split_lines(*text);
      Check(!lines.lines.empty() && lines.longest <= kLineCapacity);
      for (const std::string& line : lines.lines)
        Check(static_cast<int>(line.size()) <= lines.longest);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const orb::fuzzing::ScratchFolder folder;
  static const std::string path = folder.File("orbhelp");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool whole_file = input.starts_with("MZ") || input.starts_with(
                                                         "\x7F"
                                                         "ELF");
  orb::testing::WriteFile(
      path, (whole_file ? std::string() : orb::fuzzing::SmallDosImage()) + std::string(input));

  Readme readme;
  std::ostringstream out;
  const bool opened = open_readme(readme, path, out);
  Check(opened || out.str().empty() || out.str() == kNoAttachedData);
  Check(opened == readme.file.is_open());
  if (!opened) return 0;
  Check(out.str().empty());
  Check(readme.topic_count >= 0 &&
        readme.topic_count <= std::max<int>(readme.header.topic_count, 0));
  Check(readme.block_start + kHeaderSize +
            static_cast<uint64_t>(readme.topic_count) * kTopicRecordSize <=
        readme.file.size());
  ReadTree(readme);
  close_readme(readme);
  return 0;
}
