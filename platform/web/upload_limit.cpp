/*
 * Judges a file by its size without opening it: 65536 bytes still pass, 65537 give the message,
 * and an unreadable size gives nothing.
 */
#include "platform/web/upload_limit.h"

#include <filesystem>

namespace orb::platform {

std::optional<std::string> OversizeUpload(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size <= kLargestParameterFile) return std::nullopt;
  return std::filesystem::path(path).filename().string() + " is larger than " +
         std::to_string(kLargestParameterFile / 1024) + " KB, which no parameter file is.";
}

}  // namespace orb::platform
