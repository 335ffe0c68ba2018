#include "params/careful_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_write.h"
#include "runtime/program_end.h"

namespace orb::params {
namespace {

[[noreturn]] void EndWithWriteError(const platform::FileWriteError& failed) {
  const std::string& path = failed.path;
  if (failed.kind == platform::FileWriteError::Kind::kNotAFile) {
    throw runtime::ProgramEnd("Path/File access error (" + path + " is " +
                              platform::KindOfNonFile(failed.found) + ", not a file)");
  }
  switch (failed.error) {
    case ENOSPC:
    case EDQUOT:
      throw runtime::ProgramEnd("Disk full (" + path + ")");
    case EACCES:
    case EPERM:
    case EROFS:
      throw runtime::ProgramEnd("Permission denied (" + path + ")");
    default:
      throw runtime::ProgramEnd("Path/File access error (" + path + ")");
  }
}

}  // namespace

void SaveTextCarefully(const std::string& path, const std::string& text) {
  if (const auto failed = platform::WriteFileText(path, platform::WriteTarget::kFileOnly, text))
    EndWithWriteError(*failed);
}

void RemoveUnfinishedSave(const std::string& path) {
  const std::string target = platform::FollowLinks(path);
  if (target.empty()) return;
  const std::string fresh = target + ".new";
  struct stat status {};
  if (lstat(fresh.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) unlink(fresh.c_str());
}

}  // namespace orb::params
