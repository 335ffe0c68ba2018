#include "platform/spool_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/escapable_wait.h"
#include "platform/print_command.h"

namespace orb::platform {
namespace {

bool DiskFull(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Writes one byte into a FIFO: one whose reader has gone answers EPIPE instead of ending the
// program with SIGPIPE.
ssize_t WriteToFifo(int fd, char c) {
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &old);
  const ssize_t n = write(fd, &c, 1);
  const int error = errno;
  sigaction(SIGPIPE, &old, nullptr);
  errno = error;
  return n;
}

}  // namespace

SpoolPrinter::~SpoolPrinter() {
  CloseFile();
}

uint8_t SpoolPrinter::PrintChar(uint8_t byte) {
  if (destination_.kind == PrinterDestination::Kind::kCommand) {
    job_ += static_cast<char>(byte);
    return printer_status::kReady;
  }
  if (fd_ < 0) {
    // Opened without blocking: a FIFO that no one reads fails at once (ENXIO), off line until
    // a reader comes, and a FIFO's writes wait below with the keyboard live.
    fd_ = open(destination_.target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK,
               0666);
    if (fd_ < 0) return DiskFull(errno) ? printer_status::kPaperOut : printer_status::kOffLine;
    struct stat info {};
    fifo_ = fstat(fd_, &info) == 0 && S_ISFIFO(info.st_mode);
  }
  const char c = static_cast<char>(byte);
  for (;;) {
    const ssize_t n = fifo_ ? WriteToFifo(fd_, c) : write(fd_, &c, 1);
    if (n == 1) return printer_status::kReady;
    if (n < 0 && errno == EINTR) continue;
    // The reader has gone: off line, and the next try opens the FIFO again, for a new one.
    if (n < 0 && errno == EPIPE) {
      CloseFile();
      return printer_status::kOffLine;
    }
    // A FIFO whose reader is slow, or has stopped reading: wait for room, or for Esc.
    if (n < 0 && errno == EAGAIN) {
      if (WaitUnlessEscaped(machine_, fd_, POLLOUT)) continue;
      return printer_status::kOffLine;
    }
    return n == 0 || DiskFull(errno) ? printer_status::kPaperOut : printer_status::kConfused;
  }
}

uint8_t SpoolPrinter::EndJob() {
  if (destination_.kind == PrinterDestination::Kind::kFile) {
    CloseFile();
    return printer_status::kReady;
  }
  if (job_.empty()) return printer_status::kReady;
  if (!RunPrintCommand(destination_.target, job_, machine_)) return printer_status::kOffLine;
  job_.clear();
  return printer_status::kReady;
}

void SpoolPrinter::DiscardJob() {
  CloseFile();
  job_.clear();
}

void SpoolPrinter::CloseFile() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace orb::platform
