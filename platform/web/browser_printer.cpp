/*
 * Gathers printed bytes until EndJob hands them to the page as UTF-8 text; a job without bytes
 * makes no call, and both report ready.
 */
#include "platform/web/browser_printer.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, page_print_job, (const char* text), { Module.orbPrintJob(UTF8ToString(text)); });
// clang-format on

namespace orb::platform {

uint8_t BrowserPrinter::PrintChar(uint8_t byte) {
  job_ += static_cast<char>(byte);
  return printer_status::kReady;
}

uint8_t BrowserPrinter::EndJob() {
  if (!job_.empty()) page_print_job(PrintJobText(job_).c_str());
  job_.clear();
  return printer_status::kReady;
}

}  // namespace orb::platform
