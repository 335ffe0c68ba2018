#include "params/param_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "runtime/number_reader.h"
#include "runtime/number_text.h"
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
  std::ifstream file(path, std::ios::binary);
  if (!file) throw runtime::ProgramEnd("File not found (" + path + ")");
  std::stringstream content;
  content << file.rdbuf();
  runtime::NumberReader reader(content.str());
  for (int k = 1; k <= ParamSet::kCount; ++k) {
    const runtime::NumberRead number = reader.Next();
    const std::string where =
        " (" + path + ", line " + std::to_string(number.line) + ": \"" + number.field + "\")";
    switch (number.status) {
      case runtime::ReadStatus::kOk:
        p.ByFileIndex(k) = number.value;
        break;
      case runtime::ReadStatus::kEnd:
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
