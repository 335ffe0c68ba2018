#include "platform/spool_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/print_command.h"
#include "platform/write_all.h"

namespace orb::platform {
namespace {

bool DiskFull(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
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
    // Without O_NONBLOCK a FIFO that no one reads would hold the open for ever; so it fails
    // at once (ENXIO), and the printer is off line until a reader comes.
    fd_ = open(destination_.target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK,
               0666);
    if (fd_ < 0) return DiskFull(errno) ? printer_status::kPaperOut : printer_status::kOffLine;
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
  const char c = static_cast<char>(byte);
  if (WriteAll(fd_, std::string_view(&c, 1))) return printer_status::kReady;
  return DiskFull(errno) ? printer_status::kPaperOut : printer_status::kConfused;
}

uint8_t SpoolPrinter::EndJob() {
  if (destination_.kind == PrinterDestination::Kind::kFile) {
    CloseFile();
    return printer_status::kReady;
  }
  if (job_.empty()) return printer_status::kReady;
  if (!RunPrintCommand(destination_.target, job_)) return printer_status::kOffLine;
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
