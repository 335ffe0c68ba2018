#include "calc/text_file_lister.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/command_interpreter.h"
#include "platform/cp437.h"
#include "platform/program_path.h"
#include "runtime/line_input.h"
#include "runtime/trimming.h"
#include "ui/notice.h"

namespace orb::calc {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The typed name (screen characters) as a path: "~/" is the home folder, as in the shell,
// and a relative name gets "./" so that one beginning with "-" is not taken for an option.
std::string PathOfTypedName(const std::string& typed) {
  std::string name = platform::Cp437ToUtf8(typed);
  if (name == "~" || name.starts_with("~/")) {
    if (const std::string home = Environment("HOME"); !home.empty()) name = home + name.substr(1);
  }
  if (!name.starts_with('/')) name = "./" + name;
  return name;
}

// Why a path cannot be shown, or an empty text when it can.
std::string FileProblem(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return "File not found: ";
  if (!fs::is_regular_file(status)) return "Not a text file: ";
  if (access(path.c_str(), R_OK) != 0) return "Permission denied: ";
  return {};
}

}  // namespace

ListerSetup ListerSetup::FromEnvironment() {
  ListerSetup setup;
  setup.own_dir = fs::path(platform::OwnExecutablePath()).parent_path().string();
  setup.search_path = Environment("PATH");
  if (setup.search_path.empty()) setup.search_path = "/usr/bin:/bin";
  setup.pager = Environment("PAGER");
  return setup;
}

std::string PagerCommand(const ListerSetup& setup) {
  if (!runtime::Trimmed(setup.pager).empty()) return setup.pager;
  for (const char* pager : {"less", "more"}) {
    if (platform::FindProgram(pager, "", setup.search_path)) return pager;
  }
  return {};
}

void ListTextFile(Calculator& calc, const ListerSetup& setup) {
  platform::Machine& machine = calc.ui.machine;
  if (platform::FindProgram("list", setup.own_dir, setup.search_path)) {
    machine.shell.Run("list");
    return;
  }

  ui::Ui& ui = calc.ui;
  machine.SetTextMode();
  ui.SlotColor(3, 0);
  ui.PrintAt(3, 3, "List any text file");
  ui.PrintAt(5, 3, "Name of the file, then <Enter> (<Enter> alone goes back to the menu):");
  ui.console().Locate(6, 3);
  const std::string typed = runtime::Trimmed(runtime::LineInput(machine));
  if (typed.empty()) return;

  const std::string path = PathOfTypedName(typed);
  const std::string pager = PagerCommand(setup);
  std::string problem = FileProblem(path);
  if (problem.empty() && pager.empty()) problem = "No text viewer found (set PAGER) for: ";
  if (problem.empty()) {
    machine.shell.Run(pager + " " + platform::ShellQuote(path));
    return;
  }
  ui.PrintAt(8, 3, (problem + typed).substr(0, 76));
  ui::Notice(ui, 10, 3, std::string(), 2);
}

}  // namespace orb::calc
