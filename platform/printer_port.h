// The PC's parallel printer port as the BIOS printer service shows it: a byte goes out, and a
// status byte says whether the printer took it. Here a spooler stands behind the port (a file
// or a print command), so a job also has an end, where the spooler hands it on.
#pragma once

#include <cstdint>

namespace orb::platform {

// The status byte of the BIOS printer service, bit by bit.
namespace printer_status {
inline constexpr uint8_t kTimeOut = 0x01;     // the byte was not taken
inline constexpr uint8_t kIoError = 0x08;     // the printer reports an error
inline constexpr uint8_t kSelected = 0x10;    // the printer is on line
inline constexpr uint8_t kOutOfPaper = 0x20;  // the paper has run out
inline constexpr uint8_t kAcknowledge = 0x40;
inline constexpr uint8_t kNotBusy = 0x80;  // idle: with a time-out, a printer that is off line

// What our spoolers answer.
inline constexpr uint8_t kReady = kSelected | kNotBusy;
inline constexpr uint8_t kOffLine = kTimeOut | kNotBusy;  // the destination cannot be reached
inline constexpr uint8_t kPaperOut = kTimeOut | kIoError | kOutOfPaper;  // the disk is full
inline constexpr uint8_t kConfused = kTimeOut | kIoError;                // any other failure
}  // namespace printer_status

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // The BIOS print-character function: the status after sending byte. With the time-out bit
  // the byte was not taken and may be sent again.
  virtual uint8_t PrintChar(uint8_t byte) = 0;
  // Hands the job printed so far on. With the time-out bit it was not taken; it is kept for
  // another EndJob, until DiscardJob drops it.
  virtual uint8_t EndJob() = 0;
  // Drops whatever the spooler still holds of the job.
  virtual void DiscardJob() = 0;
};

}  // namespace orb::platform
