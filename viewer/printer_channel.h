// The printer channel LPT1: the page layout of its jobs and the print position, the formatter
// that lays a stream of characters out on pages (margins, line and page counting, page eject),
// and the raw output that hands each byte to the channel's printer port and asks the user when
// the printer does not take it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/printer_port.h"

namespace orb::viewer {

inline constexpr uint8_t kFormFeed = 12;
// The formatter's tab stops are at the print columns 8, 16, 24, ...
inline constexpr int kPrinterTabWidth = 8;
// Print formats into a buffer of this size (a longer text is still printed whole).
inline constexpr int kPrinterBufferSize = 136;

struct PageLayout {
  std::string eject;          // sent raw to end a page; empty: line feeds up to page_length
  std::string init;           // sent raw when a job starts
  uint8_t top_line = 1;       // the first line that may carry text; those above are fed empty
  uint8_t bottom_margin = 0;  // lines kept free at the page foot; 0: no eject at the page end
  uint8_t left_margin = 0;    // each line starts with left_margin - 1 blanks
  int16_t page_length = 66;   // lines per page

  bool operator==(const PageLayout&) const = default;
};

// Asked when the printer does not take a byte or a job (a status with the time-out bit): true
// tries again, false cancels the job.
using PrinterErrorHandler = std::function<bool(uint8_t status)>;

class PrinterChannel {
 public:
  explicit PrinterChannel(std::unique_ptr<platform::PrinterPort> port);

  // The layout of what is printed from now on; the print position and a cancel stay.
  void SetLayout(const PageLayout& layout) { layout_ = layout; }
  const PageLayout& layout() const { return layout_; }

  // Who is asked when the printer does not take a byte or a job; returns the one asked until
  // now. Without one, what is not taken cancels the job: there is no one to ask.
  PrinterErrorHandler SetErrorHandler(PrinterErrorHandler handler);

  // Begins a job: init raw, the print position to the top of the page, a cancel of the job
  // before forgotten, and the left margin of the first line.
  void Start();
  // The formatter: one character into the page layout.
  void Put(uint8_t c);
  // Formats as printf does and puts each character.
  [[gnu::format(printf, 2, 3)]] void Print(const char* format, ...);
  // Ends a job: the port's spooler hands it on, with the same questions as for a byte that is
  // not taken. A cancelled job is dropped.
  void End();

  // Whether the user cancelled the job: nothing more of it is sent.
  bool cancelled() const { return cancelled_; }

 private:
  // Raw output: byte to the port, again while it times out and the user asks for another try.
  void Send(uint8_t byte);
  void SendRaw(const std::string& bytes);
  // Line start: back to the line's start if past it, then the left margin.
  void Margin();
  // The user's answer to a status with the time-out bit: true to try again.
  bool TryAgain(uint8_t status);

  std::unique_ptr<platform::PrinterPort> port_;
  PageLayout layout_;
  int16_t col_ = 1;   // print column, 1-based, counted after the left margin
  int16_t line_ = 1;  // line on the page, 1-based
  bool cancelled_ = false;
  PrinterErrorHandler on_error_;
};

}  // namespace orb::viewer
