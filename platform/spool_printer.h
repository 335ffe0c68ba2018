// The printer port LPT1 of this machine: a spooler that sends the printed bytes where the
// setting ORB_PRINTER says (printer_destination.h).
#pragma once

#include <string>

#include "platform/machine.h"
#include "platform/printer_destination.h"
#include "platform/printer_port.h"

namespace orb::platform {

// A file destination is opened for appending at a job's first byte and takes each byte as it
// comes, so that a failure answers the byte that met it; the job's end closes it. A command
// destination collects the job and pipes it whole to the command at the job's end (a command
// such as lp queues one job per run); a failing command keeps the job for another try.
//
// Failures answer with the time-out bit: a file that cannot be opened (a FIFO that no one
// reads among them), or a command that cannot run or ends with a status other than 0, is off
// line, as is a FIFO whose reader has gone; a full disk is out of paper; any other write
// error leaves the printer confused.
class SpoolPrinter : public PrinterPort {
 public:
  // machine's keyboard, when given, stays live while the printer waits: Esc gives up a command
  // that does not end or a FIFO that is not read, and the byte or the job is not taken (off
  // line).
  explicit SpoolPrinter(PrinterDestination destination, Machine* machine = nullptr)
      : destination_(std::move(destination)), machine_(machine) {}
  ~SpoolPrinter() override;
  SpoolPrinter(const SpoolPrinter&) = delete;
  SpoolPrinter& operator=(const SpoolPrinter&) = delete;

  uint8_t PrintChar(uint8_t byte) override;
  uint8_t EndJob() override;
  void DiscardJob() override;

  const PrinterDestination& destination() const { return destination_; }

 private:
  void CloseFile();

  PrinterDestination destination_;
  Machine* machine_ = nullptr;  // whose keyboard stays live
  int fd_ = -1;                 // the file of the job being printed
  bool fifo_ = false;           // and whether it is a FIFO
  std::string job_;             // what a command will get
};

}  // namespace orb::platform
