#include "params/careful_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "params/open_file.h"
#include "platform/write_all.h"
#include "runtime/program_end.h"

namespace orb::params {
namespace {

[[noreturn]] void EndWithWriteError(int error, const std::string& path) {
  switch (error) {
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

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a name finally stands for, following symbolic links (to at most as many as the
// system itself follows); a relative link is taken from its own folder. The last name may
// not exist yet.
std::string LinkTarget(const std::string& path) {
  std::string target = path;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    if (links == 40) EndWithWriteError(ELOOP, path);
    char buffer[PATH_MAX];
    const ssize_t n = readlink(target.c_str(), buffer, sizeof buffer);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer)) EndWithWriteError(errno, path);
    const std::string link(buffer, static_cast<size_t>(n));
    target = link[0] == '/' ? link : FolderOf(target) + "/" + link;
  }
}

// Makes the folder's entries durable after a rename; a folder that cannot be flushed is
// left to the system.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes the text over the file's own bytes. Space for a longer text is taken first, so a
// full disk is found before the old text is touched.
void RewriteInPlace(const std::string& target, const std::string& text, const std::string& shown) {
  OpenFile file(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) EndWithWriteError(errno, shown);
  // The name was a regular file a moment ago; it must still be one, never a device.
  struct stat status {};
  if (fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) EndWithWriteError(EINVAL, shown);
  const auto size = static_cast<off_t>(text.size());
  if (const int error = posix_fallocate(file.fd(), 0, size); error == ENOSPC || error == EDQUOT) {
    EndWithWriteError(error, shown);
  }
  if (!platform::WriteAll(file.fd(), text) || ftruncate(file.fd(), size) != 0 ||
      fsync(file.fd()) != 0 || !file.Close()) {
    EndWithWriteError(errno, shown);
  }
}

enum class Outcome { kReplaced, kFolderRefused, kOwnerRefused };

// The new file beside the target, renamed over it. The folder may refuse the new file, or
// the system the old owner; the target is then untouched.
Outcome ReplaceByRename(const std::string& target, const struct stat* old, const std::string& text,
                        const std::string& shown) {
  const std::string fresh = target + ".new";
  unlink(fresh.c_str());
  const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666;
  OpenFile file(open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (file.fd() < 0) {
    if (old != nullptr && (errno == EACCES || errno == EPERM)) return Outcome::kFolderRefused;
    EndWithWriteError(errno, shown);
  }
  const auto give_up = [&](int error) {
    unlink(fresh.c_str());
    EndWithWriteError(error, shown);
  };
  if (old != nullptr) {
    // The umask has cut the mode at creation; the old file's mode is what the user set.
    if ((old->st_uid != geteuid() || old->st_gid != getegid()) &&
        fchown(file.fd(), old->st_uid, old->st_gid) != 0) {
      file.Close();
      unlink(fresh.c_str());
      return Outcome::kOwnerRefused;
    }
    if (fchmod(file.fd(), mode) != 0) give_up(errno);
  }
  if (!platform::WriteAll(file.fd(), text) || fsync(file.fd()) != 0 || !file.Close()) {
    give_up(errno);
  }
  if (rename(fresh.c_str(), target.c_str()) != 0) give_up(errno);
  FlushFolder(FolderOf(target));
  return Outcome::kReplaced;
}

}  // namespace

void SaveTextCarefully(const std::string& path, const std::string& text) {
  const std::string target = LinkTarget(path);
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) EndWithWriteError(errno, path);
  if (exists) {
    if (!S_ISREG(old.st_mode)) {
      throw runtime::ProgramEnd("Path/File access error (" + path + " is " +
                                KindOfNonFile(old.st_mode) + ", not a file)");
    }
    // A rename would go through a read-only file; it stays read-only for all but root.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      EndWithWriteError(errno, path);
    }
    if (old.st_nlink > 1) {
      RewriteInPlace(target, text, path);
      return;
    }
  }
  if (ReplaceByRename(target, exists ? &old : nullptr, text, path) != Outcome::kReplaced) {
    RewriteInPlace(target, text, path);
  }
}

void RemoveUnfinishedSave(const std::string& path) {
  const std::string fresh = LinkTarget(path) + ".new";
  struct stat status {};
  if (lstat(fresh.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) unlink(fresh.c_str());
}

}  // namespace orb::params
