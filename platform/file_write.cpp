#include "platform/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/file_beside.h"
#include "platform/open_file.h"
#include "platform/write_all.h"

namespace orb::platform {
namespace {

FileWriteError SystemError(const std::string& path, int error) {
  return {FileWriteError::Kind::kSystem, error, 0, path,
          "cannot write " + path + ": " + std::strerror(error)};
}

FileWriteError NotAFile(const std::string& path, mode_t mode) {
  return {FileWriteError::Kind::kNotAFile, 0, mode & S_IFMT, path,
          "cannot write " + path + ": it is " + KindOfNonFile(mode) + ", not a file"};
}

FileWriteError WriterError(const std::string& path, const std::string& why) {
  return {FileWriteError::Kind::kWriter, 0, 0, path, "cannot write " + path + ": " + why};
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Runs write on a stream of its own over fd (which stays open) and flushes it.
std::optional<FileWriteError> Fill(int fd, const FileWriter& write, const std::string& shown) {
  const int copy = dup(fd);
  FILE* file = copy >= 0 ? fdopen(copy, "wb") : nullptr;
  if (file == nullptr) {
    const int error = errno;
    if (copy >= 0) close(copy);
    return SystemError(shown, error);
  }
  std::string why;
  const bool written = write(file, &why);
  int error = errno;
  const bool flushed = std::fflush(file) == 0;
  if (!flushed) error = errno;
  const bool closed = std::fclose(file) == 0;
  if (flushed && !closed) error = errno;
  if (!written && !why.empty()) return WriterError(shown, why);
  if (!written || !flushed || !closed) return SystemError(shown, error != 0 ? error : EIO);
  return std::nullopt;
}

// The writer's bytes in memory, for a file rewritten in place.
std::optional<FileWriteError> Collect(const FileWriter& write, const std::string& shown,
                                      std::string* bytes) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  if (file == nullptr) return SystemError(shown, errno);
  std::string why;
  const bool written = write(file, &why);
  const bool closed = std::fclose(file) == 0;
  if (buffer != nullptr) bytes->assign(buffer, size);
  std::free(buffer);
  if (!written) return why.empty() ? SystemError(shown, ENOMEM) : WriterError(shown, why);
  if (!closed) return SystemError(shown, ENOMEM);
  return std::nullopt;
}

// Writes the bytes over the file's own. Space for more bytes is taken first, so a full disk
// is found before the old ones are touched.
std::optional<FileWriteError> RewriteInPlace(const std::string& target, const FileWriter& write,
                                             const std::string& shown) {
  std::string bytes;
  if (auto failed = Collect(write, shown, &bytes)) return failed;
  OpenFile file(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) return SystemError(shown, errno);
  // The name was a regular file a moment ago; it must still be one, never a device.
  struct stat status {};
  if (fstat(file.fd(), &status) != 0) return SystemError(shown, errno);
  if (!S_ISREG(status.st_mode)) return NotAFile(shown, status.st_mode);
  const auto size = static_cast<off_t>(bytes.size());
  if (const int error = posix_fallocate(file.fd(), 0, size); error == ENOSPC || error == EDQUOT) {
    return SystemError(shown, error);
  }
  if (!WriteAll(file.fd(), bytes) || ftruncate(file.fd(), size) != 0 || fsync(file.fd()) != 0 ||
      !file.Close()) {
    return SystemError(shown, errno);
  }
  return std::nullopt;
}

bool IsStream(mode_t mode) {
  return S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode);
}

// A device or named pipe takes the bytes where it is. Opened without blocking, so that a pipe
// no one reads is refused rather than waited on; the writes then wait for the reader as usual.
std::optional<FileWriteError> WriteInPlace(const std::string& target, mode_t mode,
                                           const FileWriter& write, const std::string& shown) {
  OpenFile stream(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (stream.fd() < 0) {
    if (errno == ENXIO && S_ISFIFO(mode)) {
      return FileWriteError{FileWriteError::Kind::kSystem, ENXIO, 0, shown,
                            "cannot write " + shown + ": no one reads the named pipe"};
    }
    return SystemError(shown, errno);
  }
  // What was opened must be what was looked at: a regular file put there meanwhile would be
  // written over without being cut to size.
  struct stat status {};
  if (fstat(stream.fd(), &status) != 0) return SystemError(shown, errno);
  if (!IsStream(status.st_mode)) return SystemError(shown, EAGAIN);
  const int flags = fcntl(stream.fd(), F_GETFL);
  if (flags < 0 || fcntl(stream.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return SystemError(shown, errno);
  }
  if (auto failed = Fill(stream.fd(), write, shown)) return failed;
  if (!stream.Close()) return SystemError(shown, errno);
  return std::nullopt;
}

// Makes the folder's entries durable after a rename; a folder that cannot be flushed is left
// to the system.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

struct Replaced {
  bool refused = false;  // the folder took no new file or the owner could not be kept
  std::optional<FileWriteError> error;
};

// The new file beside the target, renamed over it. The folder may refuse the new file, or the
// system the old owner; the target is then untouched.
Replaced ReplaceByRename(const std::string& target, const struct stat* old, const FileWriter& write,
                         const std::string& shown) {
  const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666;
  FileBeside file(target, mode);
  if (file.fd() < 0) {
    if (old != nullptr && (errno == EACCES || errno == EPERM)) return {true, std::nullopt};
    return {false, SystemError(shown, errno)};
  }
  if (old != nullptr) {
    // The umask has cut the mode at creation; the old file's mode is what the user set.
    if ((old->st_uid != geteuid() || old->st_gid != getegid()) &&
        fchown(file.fd(), old->st_uid, old->st_gid) != 0) {
      return {true, std::nullopt};
    }
    if (fchmod(file.fd(), mode) != 0) return {false, SystemError(shown, errno)};
  }
  if (auto failed = Fill(file.fd(), write, shown)) return {false, std::move(failed)};
  if (fsync(file.fd()) != 0 || !file.Replace()) return {false, SystemError(shown, errno)};
  FlushFolder(FolderOf(target));
  return {};
}

}  // namespace

std::optional<FileWriteError> CreateFileExclusively(const std::string& path,
                                                    std::string_view bytes) {
  const FileWriteError taken{FileWriteError::Kind::kNameTaken, EEXIST, 0, path,
                             "cannot write " + path + ": it is there already"};
  // Asked first, so that a taken name is answered as such even in a folder we cannot write.
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0) return taken;
  FileBeside file(path, 0666);
  if (file.fd() < 0) return SystemError(path, errno);
  if (!WriteAll(file.fd(), bytes) || fsync(file.fd()) != 0) return SystemError(path, errno);
  if (!file.TakeFreeName()) return errno == EEXIST ? taken : SystemError(path, errno);
  return std::nullopt;
}

std::string FollowLinks(const std::string& path) {
  std::string target = path;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    if (links == 40) {
      errno = ELOOP;
      return {};
    }
    char buffer[PATH_MAX];
    const ssize_t n = readlink(target.c_str(), buffer, sizeof buffer);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer)) {
      if (n >= 0) errno = ENAMETOOLONG;
      return {};
    }
    const std::string link(buffer, static_cast<size_t>(n));
    target = link[0] == '/' ? link : FolderOf(target).append("/").append(link);
  }
}

const char* KindOfNonFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

std::optional<FileWriteError> WriteFile(const std::string& path, WriteTarget kind,
                                        const FileWriter& write) {
  if (kind == WriteTarget::kFileOrStream && path == "-") {
    std::fflush(stdout);  // what the program printed before goes first
    return Fill(STDOUT_FILENO, write, "standard output");
  }
  const std::string target = FollowLinks(path);
  if (target.empty()) return SystemError(path, errno);
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return SystemError(path, errno);
  if (exists) {
    if (kind == WriteTarget::kFileOrStream && IsStream(old.st_mode)) {
      return WriteInPlace(target, old.st_mode, write, path);
    }
    if (!S_ISREG(old.st_mode)) return NotAFile(path, old.st_mode);
    // A rename would go through a read-only file; it stays read-only for all but root.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return SystemError(path, errno);
    }
    if (old.st_nlink > 1) return RewriteInPlace(target, write, path);
  }
  Replaced replaced = ReplaceByRename(target, exists ? &old : nullptr, write, path);
  if (replaced.refused) return RewriteInPlace(target, write, path);
  return std::move(replaced.error);
}

std::optional<FileWriteError> WriteFileText(const std::string& path, WriteTarget target,
                                            std::string_view bytes) {
  return WriteFile(path, target, [&](FILE* file, std::string*) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  });
}

}  // namespace orb::platform
