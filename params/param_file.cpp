#include "params/param_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <istream>

#include "params/file_input_buffer.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/program_end.h"
#include "runtime/visible_text.h"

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

[[noreturn]] void EndWithOpenError(int error, const std::string& path) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      throw runtime::ProgramEnd("File not found (" + path + ")");
    case EACCES:
    case EPERM:
      throw runtime::ProgramEnd("Permission denied (" + path + ")");
    default:
      throw runtime::ProgramEnd("Path/File access error (" + path + ")");
  }
}

// What a name that is no regular file stands for, as a user would call it.
const char* KindOfNonFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

// Closes a descriptor on every way out of the load.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(fd_); }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string ParamFileText(const ParamSet& p) {
  std::string text;
  for (int k = 1; k <= ParamSet::kCount; ++k) {
    text += runtime::PrintNumber(p.ByFileIndex(k));
    text += "\r\n";
  }
  return text;
}

void ParamLoad(const std::string& path, ParamSet& p, model::WorkingCopies& w) {
  // Non-blocking, so that a named pipe cannot hold the start; the descriptor's own status
  // then says what was opened, whatever the name points at by now.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) EndWithOpenError(errno, path);
  const OpenFile file(fd);
  struct stat status {};
  if (fstat(fd, &status) != 0) EndWithOpenError(errno, path);
  if (!S_ISREG(status.st_mode)) {
    throw runtime::ProgramEnd("Path/File access error (" + path + " is " +
                              KindOfNonFile(status.st_mode) + ", not a file)");
  }
  FileInputBuffer buffer(fd);
  std::istream in(&buffer);
  runtime::NumberReader reader(in);
  for (int k = 1; k <= ParamSet::kCount; ++k) {
    const runtime::NumberRead number = reader.Next();
    const std::string where = " (" + path + ", line " + std::to_string(number.line) + ": \"" +
                              runtime::VisibleExcerpt(number.field) + "\")";
    switch (number.status) {
      case runtime::ReadStatus::kOk:
        p.ByFileIndex(k) = number.value;
        break;
      case runtime::ReadStatus::kEnd:
        if (buffer.error() != 0) EndWithOpenError(buffer.error(), path);
        throw runtime::ProgramEnd("Input past end of file (" + path + ")");
      case runtime::ReadStatus::kNotANumber:
        throw runtime::ProgramEnd("Type mismatch" + where);
      case runtime::ReadStatus::kOutOfRange:
        throw runtime::ProgramEnd("Overflow" + where);
    }
  }
  MakeWorkingCopies(p, w);
  ApplyLatitudeRangeBound(p);
}

void ParamSave(const std::string& path, const ParamSet& p) {
  // Opening the old file for writing is what fails on a read-only file; the rename alone
  // would not notice.
  if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) {
    EndWithWriteError(errno, path);
  }
  const std::string fresh = path + ".new";
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) EndWithWriteError(errno, path);
  const bool written = WriteAll(fd, ParamFileText(p)) && fsync(fd) == 0;
  const int write_error = errno;
  if (close(fd) != 0 || !written) {
    const int error = written ? errno : write_error;
    unlink(fresh.c_str());
    EndWithWriteError(error, path);
  }
  if (rename(fresh.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(fresh.c_str());
    EndWithWriteError(error, path);
  }
}

}  // namespace orb::params
