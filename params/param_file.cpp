#include "params/param_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <istream>

#include "params/careful_save.h"
#include "params/file_input_buffer.h"
#include "platform/file_write.h"
#include "platform/open_file.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/program_end.h"
#include "runtime/visible_text.h"

namespace orb::params {
namespace {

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
  const platform::OpenFile file(fd);
  struct stat status {};
  if (fstat(fd, &status) != 0) EndWithOpenError(errno, path);
  if (!S_ISREG(status.st_mode)) {
    throw runtime::ProgramEnd("Path/File access error (" + path + " is " +
                              platform::KindOfNonFile(status.st_mode) + ", not a file)");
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
  // The range is bounded with its first latitude and step as the file will keep them, seven
  // digits: bounded with more, the count saved would not fit the step the next start reads.
  p.LatLow() = runtime::AsWritten(p.LatLow());
  p.LatStep() = runtime::AsWritten(p.LatStep());
  ApplyLatitudeRangeBound(p);
}

void ParamSave(const std::string& path, const ParamSet& p) {
  SaveTextCarefully(path, ParamFileText(p));
}

}  // namespace orb::params
