/*
 * Fills the working folder from the defaults, and describes a folder as text so that two moments
 * can be compared for changes.
 */
#include "platform/web/working_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orb::platform {

namespace fs = std::filesystem;

bool PrepareWorkingFolder(const std::string& folder, const std::string& defaults_folder,
                          std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const fs::directory_entry& entry : fs::directory_iterator(defaults_folder, ec)) {
    const fs::path target = fs::path(folder) / entry.path().filename();
    // A file already there is kept, so what the user saved outlives a new start.
    if (!entry.is_regular_file() || fs::exists(target)) continue;
    // The copy grows under another name, so a failure midway never leaves a partial file under the
    // real one, which the next start would keep.
    const fs::path part = target.string() + ".new";
    std::ifstream in(entry.path(), std::ios::binary);
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    // Closed before the check, because buffered bytes may fail only when they are flushed.
    out.close();
    if (!in || !out) {
      *error = "cannot copy " + entry.path().string() + " to " + folder;
      return false;
    }
    fs::rename(part, target, ec);
    if (ec) {
      *error = "cannot write " + target.string() + ": " + ec.message();
      return false;
    }
  }
  if (ec) {
    *error = "cannot read " + defaults_folder + ": " + ec.message();
    return false;
  }
  // Comes after the copying, since relative paths would mean something else from the new folder.
  if (chdir(folder.c_str()) != 0) {
    *error = "cannot change to " + folder;
    return false;
  }
  return true;
}

std::string FolderState(const std::string& folder) {
  std::ostringstream state;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    struct stat st {};
    if (stat(entry.path().c_str(), &st) != 0) continue;
    // The file number shows a file replaced by renaming even when size and time agree.
    state << entry.path().filename().string() << ' ' << st.st_ino << ' ' << st.st_size << ' '
          << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec << '\n';
  }
  return state.str();
}

}  // namespace orb::platform
