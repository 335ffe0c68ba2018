/*
 * Lays characters out on pages and hands them to a printer port byte by byte. Start resets the
 * position and opens a job, Print formats text and feeds it to Put, which keeps line_ and col_ and
 * adds margins and page ends, and End hands the job over. All output passes through Send, which
 * asks the error handler on a time-out; once the answer is no, cancelled_ silences further sends
 * until the next Start.
 */
#include "viewer/printer_channel.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace orb::viewer {
namespace {

namespace status = platform::printer_status;

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kCarriageReturn = 13;

bool TimedOut(uint8_t printer_status) {
  return (printer_status & status::kTimeOut) != 0;
}

}  // namespace

PrinterChannel::PrinterChannel(std::unique_ptr<platform::PrinterPort> port)
    : port_(std::move(port)) {}

PrinterErrorHandler PrinterChannel::SetErrorHandler(PrinterErrorHandler handler) {
  return std::exchange(on_error_, std::move(handler));
}

void PrinterChannel::Start() {
  // A job cancelled before is over: this one is sent.
  cancelled_ = false;
  SendRaw(layout_.init);
  col_ = 1;
  line_ = 1;
  Margin();
}

void PrinterChannel::Margin() {
  if (col_ > 1) Send(kCarriageReturn);
  for (int i = 1; i < layout_.left_margin; ++i) Send(' ');
  col_ = 1;
}

void PrinterChannel::Put(uint8_t c) {
  if (line_ == 1 && col_ == 1) Margin();
  while (line_ < layout_.top_line) {
    Send(kLineFeed);
    ++line_;
  }
  switch (c) {
    case kTab:
      // From column 3 a tab sends five blanks and ends at column 8.
      while (col_ % kPrinterTabWidth != 0) {
        Send(' ');
        ++col_;
      }
      break;
    case kLineFeed:
      Send(kCarriageReturn);
      // Set before Margin is called, which would otherwise send a second carriage return.
      col_ = 1;
      Send(kLineFeed);
      Margin();
      ++line_;
      break;
    case kCarriageReturn:
      Margin();
      break;
    case kBackspace:
      if (col_ > 1) {
        Send(kBackspace);
        --col_;
      }
      break;
    case kFormFeed:
      break;  // it forces the page end below
    default:
      Send(c);
      ++col_;
  }
  if (line_ < layout_.page_length - layout_.bottom_margin && c != kFormFeed) return;
  // Without a bottom margin a full page only restarts the counts; a form feed ejects in either
  // case.
  if (layout_.bottom_margin > 0 || c == kFormFeed) {
    if (!layout_.eject.empty()) {
      SendRaw(layout_.eject);
    } else {
      while (line_ < layout_.page_length) {
        Send(kLineFeed);
        ++line_;
      }
    }
  }
  line_ = 1;
  col_ = 1;
}

void PrinterChannel::Print(const char* format, ...) {
  char buffer[kPrinterBufferSize];
  va_list args;
  va_start(args, format);
  va_list again;
  // A va_list can be walked only once, so the second formatting needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // A text longer than the buffer is formatted again at its full length, so that no line is
  // cut: a cut line would lose its line feed, and the page count with it.
  std::string longer;
  // The length leaves out the closing null, so a text of 136 characters no longer fits.
  if (length >= kPrinterBufferSize) {
    longer.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(longer.data(), longer.size(), format, again);
  }
  va_end(again);
  const char* text = longer.empty() ? buffer : longer.data();
  // vsnprintf reports an error as a negative length, and then nothing is printed.
  for (int i = 0; i < length; ++i) Put(static_cast<uint8_t>(text[i]));
}

void PrinterChannel::End() {
  while (!cancelled_) {
    const uint8_t answer = port_->EndJob();
    if (!TimedOut(answer)) return;
    if (!TryAgain(answer)) cancelled_ = true;
  }
  // Reached only by a cancelled job, whether the cancel came while sending or here.
  port_->DiscardJob();
}

void PrinterChannel::Send(uint8_t byte) {
  while (!cancelled_) {
    const uint8_t answer = port_->PrintChar(byte);
    if (!TimedOut(answer)) return;
    if (!TryAgain(answer)) cancelled_ = true;
  }
}

void PrinterChannel::SendRaw(const std::string& bytes) {
  for (char b : bytes) Send(static_cast<uint8_t>(b));
}

bool PrinterChannel::TryAgain(uint8_t printer_status) {
  return on_error_ && on_error_(printer_status);
}

}  // namespace orb::viewer
