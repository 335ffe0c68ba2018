// The printer LPT1 of a web page: each print job becomes a text file the user can download
// (UTF-8, its lines and form feeds as printed).
#pragma once

#include <cstdint>
#include <string>

#include "platform/printer_port.h"

namespace orb::platform {

// A job's CP437 bytes as UTF-8 text; line ends, tabs and form feeds stay what they are.
std::string PrintJobText(const std::string& cp437);

class BrowserPrinter : public PrinterPort {
 public:
  uint8_t PrintChar(uint8_t byte) override;
  uint8_t EndJob() override;
  void DiscardJob() override { job_.clear(); }

 private:
  std::string job_;
};

}  // namespace orb::platform
