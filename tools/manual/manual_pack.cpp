/*
 * Builds the manual block from the outline and the topics' texts. PackManualFiles reads the
 * outline and hands PackManual a callback that fetches a text by its stem. PackManual parses the
 * outline, works out each entry's parent from the depths, converts the texts and writes the block
 * only if none of this added a problem.
 */
#include "tools/manual/manual_pack.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/manual/block_writer.h"
#include "tools/manual/topic_text.h"

namespace orb::tools {

std::optional<std::string> PackManual(std::string_view outline_text, std::string_view file,
                                      const std::string& text_folder, const TopicSources& sources,
                                      ManualProblems& problems) {
  // The caller's list may already hold messages, so success is judged by its growth, not by its
  // being empty.
  const size_t problems_before = problems.messages.size();
  const ManualOutline outline = ParseManualOutline(outline_text, file, problems);
  std::vector<BlockEntry> entries;
  std::vector<uint16_t> open_groups;  // the group id of each level above the current one
  int next_group = 0;
  for (const OutlineEntry& item : outline.entries) {
    // Leaving a level drops its groups. After group 100 at depth 0, a topic at depth 1 keeps {100}
    // and gets parent 100; a group at depth 0 then empties the list, gets parent 0 and becomes
    // 200.
    open_groups.resize(std::min<size_t>(item.depth, open_groups.size()));
    BlockEntry entry;
    entry.parent_id = open_groups.empty() ? 0 : open_groups.back();
    entry.title = item.title;
    if (item.is_group) {
      next_group += kGroupIdStep;
      // Counted in an int so that passing 16 bits shows: the 655th group gets 65500, the 656th
      // would need 65600.
      if (next_group > 0xFFFF) problems.add(file, item.line, "more groups than 16-bit ids hold");
      entry.group_id = static_cast<uint16_t>(next_group);
      open_groups.push_back(entry.group_id);
    } else {
      const std::string text_file = text_folder + item.stem + ".txt";
      const std::optional<std::string> source = sources(item.stem);
      if (!source) {
        problems.add(file, item.line, "no text " + text_file);
        // Going on lets the remaining topics be checked too; the problem just added already rules
        // out a block.
        continue;
      }
      const TopicText text = ConvertTopicText(*source, text_file, problems);
      entry.width = text.width;
      entry.line_count = text.line_count;
      entry.frame_attr = item.frame_attr;
      entry.text_attr = item.text_attr;
      entry.text = text.cp437;
    }
    entries.push_back(std::move(entry));
  }
  if (entries.size() > kMaxEntries)
    problems.add(file, 1, std::to_string(entries.size()) + " entries; the most is 32767");
  if (problems.messages.size() != problems_before) return std::nullopt;
  return WriteManualBlock(outline.title, outline.title_attr, entries);
}

std::optional<std::string> PackManualFiles(const std::string& outline_path,
                                           ManualProblems& problems) {
  auto read = [](const std::filesystem::path& path) -> std::optional<std::string> {
    // Binary mode keeps carriage returns in the text, so the converter can report them.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::optional<std::string> outline = read(outline_path);
  if (!outline) {
    problems.add(outline_path, 0, "cannot be read");
    return std::nullopt;
  }
  const std::filesystem::path folder = std::filesystem::path(outline_path).parent_path();
  const std::string prefix = folder.empty() ? "" : folder.string() + "/";
  return PackManual(
      *outline, outline_path, prefix,
      [&](const std::string& stem) { return read(folder / (stem + ".txt")); }, problems);
}

}  // namespace orb::tools
