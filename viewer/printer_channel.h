// The printer channels LPT1 to LPT3: for each a page layout and a print position, the
// formatter that lays a stream of characters out on pages (margins, line and page counting,
// page eject), and the raw output that hands each byte to the printer port and asks the user
// when the printer does not take it. The viewer prints on port 0, LPT1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/printer_port.h"

namespace orb::viewer {

inline constexpr int kPrinterPorts = 3;
inline constexpr uint8_t kFormFeed = 12;
// The formatter's tab stops are at the print columns 8, 16, 24, ...
inline constexpr int kPrinterTabWidth = 8;
// printer_printf formats into a buffer of this size (a longer text is still printed whole).
inline constexpr int kPrinterBufferSize = 136;

struct PrinterChannel {
  std::string eject;          // sent raw to end a page; empty: line feeds up to page_length
  std::string init;           // sent raw when a job starts
  int16_t col = 1;            // print column, 1-based, counted after the left margin
  int16_t line = 1;           // line on the page, 1-based
  uint8_t top_line = 1;       // the first line that may carry text; those above are fed empty
  uint8_t bottom_margin = 0;  // lines kept free at the page foot; 0: no eject at the page end
  uint8_t left_margin = 0;    // each line starts with left_margin - 1 blanks
  int16_t page_length = 66;   // lines per page
  bool cancelled = false;     // the user cancelled the job: nothing more is sent

  bool operator==(const PrinterChannel&) const = default;
};

// Asked when the printer on port does not take a byte (a status with the time-out bit):
// true sends the byte again, false cancels the job.
using PrinterErrorHandler = std::function<bool(int port, uint8_t status)>;

struct PrinterChannels {
  std::array<PrinterChannel, kPrinterPorts> channel{};
  std::array<platform::PrinterPort*, kPrinterPorts> port{};  // none: no printer there
  // Without one, a byte that is not taken cancels the job: there is no one to ask.
  PrinterErrorHandler on_error;
};

// A copy of the port's record; with new_settings the record is replaced by them first,
// except col, line and cancelled, which stay. Ports outside 0..2 give a record as at start.
PrinterChannel printer_settings(PrinterChannels& printers, int port,
                                const PrinterChannel* new_settings = nullptr);

// Begins a job: init raw, the print position to the top of the page, cancelled cleared, and
// the left margin of the first line.
void printer_start(PrinterChannels& printers, int port);

// The formatter: one character into the page layout.
void printer_put(PrinterChannels& printers, int port, uint8_t c);

// Formats as printf does and passes each character to printer_put.
[[gnu::format(printf, 3, 4)]] void printer_printf(PrinterChannels& printers, int port,
                                                  const char* format, ...);

// Raw output: byte to the port, again while it times out and the user asks for another try.
void printer_send(PrinterChannels& printers, int port, uint8_t byte);

// Line start: back to the line's start if past it, then the left margin.
void printer_margin(PrinterChannels& printers, int port);

// Ends a job: the port's spooler hands it on, with the same questions as for a byte that is
// not taken. A cancelled job is dropped.
void printer_end(PrinterChannels& printers, int port);

}  // namespace orb::viewer
