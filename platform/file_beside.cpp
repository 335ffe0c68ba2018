#include "platform/file_beside.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace orb::platform {
namespace {

constexpr int kAttempts = 100;

// The pid in a hidden name ".<name>.<pid>.<n>", or 0 for a name of another form.
pid_t PidOfHiddenName(const std::string& name) {
  if (name.size() < 6 || name[0] != '.') return 0;
  const size_t last = name.rfind('.');
  const size_t middle = name.rfind('.', last - 1);
  // A pid has 1 to 9 digits here, never a sign: kill() takes a negative one for a group.
  if (last == name.size() - 1 || middle == std::string::npos || middle < 2 || middle + 1 == last ||
      last - middle - 1 > 9) {
    return 0;
  }
  for (size_t k = middle + 1; k < name.size(); ++k) {
    if (k != last && (name[k] < '0' || name[k] > '9')) return 0;
  }
  return static_cast<pid_t>(std::strtol(name.c_str() + middle + 1, nullptr, 10));
}

// The file system's unnamed file in folder, or -1: errno EOPNOTSUPP where there is none.
int OpenUnnamed(const std::string& folder, mode_t mode) {
#ifdef O_TMPFILE
  // It is given its name through its /proc link, which needs no privilege.
  if (access("/proc/self/fd", X_OK) == 0) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // A system or file system without them answers in one of these ways.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  }
#else
  (void)folder;
  (void)mode;
#endif
  errno = EOPNOTSUPP;
  return -1;
}

}  // namespace

FileBeside::FileBeside(const std::string& path, mode_t mode) : path_(path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const std::string shown = folder.empty() ? "." : folder;
  RemoveStaleFilesBeside(shown);
  fd_ = OpenUnnamed(shown, mode);
  if (fd_ >= 0 || errno != EOPNOTSUPP) return;
  for (int n = 0; n < kAttempts; ++n) {
    hidden_ = HiddenName(n);
    fd_ = open(hidden_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd_ >= 0) return;
    if (errno != EEXIST) break;
  }
  hidden_.clear();  // not made, so not to be removed
}

FileBeside::~FileBeside() {
  if (fd_ >= 0) close(fd_);
  if (!hidden_.empty()) unlink(hidden_.c_str());
}

std::string FileBeside::HiddenName(int n) const {
  const std::filesystem::path target(path_);
  return (target.parent_path() / ("." + target.filename().string() + "." +
                                  std::to_string(getpid()) + "." + std::to_string(n)))
      .string();
}

bool FileBeside::LinkAs(const std::string& name) const {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool FileBeside::Replace() {
  if (hidden_.empty()) {
    // A free name takes the file at once; a taken one through a hidden name renamed over it,
    // since a link never replaces.
    if (LinkAs(path_)) return true;
    if (errno != EEXIST) return false;
    for (int n = 0;; ++n) {
      if (n == kAttempts) return false;
      hidden_ = HiddenName(n);
      if (LinkAs(hidden_)) break;
      const int error = errno;
      hidden_.clear();
      if (error != EEXIST) {
        errno = error;
        return false;
      }
    }
  }
  if (rename(hidden_.c_str(), path_.c_str()) != 0) return false;
  hidden_.clear();
  return true;
}

bool FileBeside::TakeFreeName() {
  if (hidden_.empty()) return LinkAs(path_);
  // The hidden name goes either way, with the destructor.
  return link(hidden_.c_str(), path_.c_str()) == 0;
}

void RemoveStaleFilesBeside(const std::string& folder) {
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return;
  const int at = dirfd(entries);
  while (const dirent* entry = readdir(entries)) {
    const pid_t pid = PidOfHiddenName(entry->d_name);
    if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    // Only a writer's own kind of file: regular, of this user, with no other name.
    struct stat status {};
    if (fstatat(at, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == geteuid() && status.st_nlink == 1) {
      unlinkat(at, entry->d_name, 0);
    }
  }
  closedir(entries);
}

}  // namespace orb::platform
