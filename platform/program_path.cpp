#include "platform/program_path.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace orb::platform {
namespace fs = std::filesystem;

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string OwnExecutablePath() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

std::optional<std::string> FindInDirectory(const std::string& dir, std::string_view name) {
  if (dir.empty() || name.empty()) return std::nullopt;
  std::error_code ec;
  // An exact match is the common case and costs no directory scan.
  const fs::path exact = fs::path(dir) / std::string(name);
  if (fs::is_regular_file(exact, ec) && access(exact.c_str(), X_OK) == 0) return exact.string();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (SameIgnoringCase(p.filename().string(), name) && fs::is_regular_file(p, ec) &&
        access(p.c_str(), X_OK) == 0) {
      return p.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindProgram(std::string_view name, const std::string& own_dir,
                                       std::string_view search_path) {
  if (name.find('/') != std::string_view::npos) return std::nullopt;
  if (auto found = FindInDirectory(own_dir, name)) return found;
  while (!search_path.empty()) {
    const size_t colon = search_path.find(':');
    const std::string dir(search_path.substr(0, colon));
    if (auto found = FindInDirectory(dir.empty() ? "." : dir, name)) return found;
    if (colon == std::string_view::npos) break;
    search_path.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

std::string DeliveredFilePath(std::string_view name, const std::string& executable_path) {
  if (executable_path.empty() || name.empty()) return {};
  const fs::path bin = fs::path(executable_path).parent_path();
  return (bin.parent_path() / "share" / "orb" / std::string(name)).lexically_normal().string();
}

std::optional<std::string> FindDeliveredFile(std::string_view name) {
  const std::string path = DeliveredFilePath(name, OwnExecutablePath());
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

}  // namespace orb::platform
