// Where the printer port's output goes: the setting ORB_PRINTER.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb::platform {

struct PrinterDestination {
  enum class Kind { kFile, kCommand };
  Kind kind = Kind::kFile;
  // The file's path, or the command line that takes each job on its standard input.
  std::string target;

  bool operator==(const PrinterDestination&) const = default;
};

// The file a printer without a setting writes to, in the current folder, when there is no lp.
inline constexpr std::string_view kDefaultPrinterFile = "LPT1.PRN";

// setting "|command" pipes each job to command; any other text is a file path, appended to.
// Without a setting (or an empty one): the command "lp" when search_path (PATH) has it, else
// the file "LPT1.PRN".
PrinterDestination PrinterDestinationFrom(std::optional<std::string_view> setting,
                                          std::string_view search_path);

// The destination that ORB_PRINTER and PATH give.
PrinterDestination PrinterDestinationFromEnvironment();

}  // namespace orb::platform
