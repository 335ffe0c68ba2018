// The manual's sources packed into the block the viewer carries.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/manual/manual_outline.h"
#include "tools/manual/manual_problems.h"

namespace orb::tools {

// Group ids are free 16-bit values; the lists' headings get 100, 200, 300, ... in outline order.
inline constexpr int kGroupIdStep = 100;
inline constexpr size_t kMaxEntries = 32767;  // the header counts them in a signed 16-bit word

// A topic's UTF-8 source by its stem, or nothing when there is none.
using TopicSources = std::function<std::optional<std::string>(const std::string& stem)>;

// The block, or nothing with the reasons in problems. file names the outline in messages;
// text_folder is put before a text's file name in them.
std::optional<std::string> PackManual(std::string_view outline_text, std::string_view file,
                                      const std::string& text_folder, const TopicSources& sources,
                                      ManualProblems& problems);

// The same from the outline file, the texts beside it.
std::optional<std::string> PackManualFiles(const std::string& outline_path,
                                           ManualProblems& problems);

}  // namespace orb::tools
