#include "platform/printer_destination.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace orb::platform {
namespace {

// Whether the shell finds name along search_path: an executable regular file of that exact
// name (an empty entry is the current folder, as for the shell).
bool OnPath(std::string_view name, std::string_view search_path) {
  while (true) {
    const size_t colon = search_path.find(':');
    const std::string_view dir = search_path.substr(0, colon);
    const std::string path =
        (dir.empty() ? std::string(".") : std::string(dir)) + "/" + std::string(name);
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0)
      return true;
    if (colon == std::string_view::npos) return false;
    search_path.remove_prefix(colon + 1);
  }
}

}  // namespace

PrinterDestination PrinterDestinationFrom(std::optional<std::string_view> setting,
                                          std::string_view search_path) {
  using Kind = PrinterDestination::Kind;
  if (setting && !setting->empty()) {
    if (setting->front() == '|') return {Kind::kCommand, std::string(setting->substr(1))};
    return {Kind::kFile, std::string(*setting)};
  }
  if (!search_path.empty() && OnPath("lp", search_path)) return {Kind::kCommand, "lp"};
  return {Kind::kFile, std::string(kDefaultPrinterFile)};
}

PrinterDestination PrinterDestinationFromEnvironment() {
  const char* setting = std::getenv("ORB_PRINTER");
  const char* path = std::getenv("PATH");
  return PrinterDestinationFrom(
      setting != nullptr ? std::optional<std::string_view>(setting) : std::nullopt,
      path != nullptr ? path : "");
}

}  // namespace orb::platform
