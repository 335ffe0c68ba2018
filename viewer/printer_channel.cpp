#include "viewer/printer_channel.h"

#include <cstdarg>
#include <cstdio>

namespace orb::viewer {
namespace {

namespace status = platform::printer_status;

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kCarriageReturn = 13;

bool ValidPort(int port) {
  return port >= 0 && port < kPrinterPorts;
}

void SendRaw(PrinterChannels& printers, int port, const std::string& bytes) {
  for (char b : bytes) printer_send(printers, port, static_cast<uint8_t>(b));
}

// The user's answer to a status with the time-out bit: true to try again.
bool TryAgain(PrinterChannels& printers, int port, uint8_t printer_status) {
  return printers.on_error && printers.on_error(port, printer_status);
}

}  // namespace

PrinterChannel printer_settings(PrinterChannels& printers, int port,
                                const PrinterChannel* new_settings) {
  if (!ValidPort(port)) return {};
  PrinterChannel& channel = printers.channel[port];
  if (new_settings != nullptr) {
    PrinterChannel replaced = *new_settings;
    replaced.col = channel.col;
    replaced.line = channel.line;
    replaced.cancelled = channel.cancelled;
    channel = replaced;
  }
  return channel;
}

void printer_start(PrinterChannels& printers, int port) {
  if (!ValidPort(port)) return;
  PrinterChannel& channel = printers.channel[port];
  // A job cancelled before is over: this one is sent.
  channel.cancelled = false;
  SendRaw(printers, port, channel.init);
  channel.col = 1;
  channel.line = 1;
  printer_margin(printers, port);
}

void printer_margin(PrinterChannels& printers, int port) {
  if (!ValidPort(port)) return;
  PrinterChannel& channel = printers.channel[port];
  if (channel.col > 1) printer_send(printers, port, kCarriageReturn);
  for (int i = 1; i < channel.left_margin; ++i) printer_send(printers, port, ' ');
  channel.col = 1;
}

void printer_put(PrinterChannels& printers, int port, uint8_t c) {
  if (!ValidPort(port)) return;
  PrinterChannel& channel = printers.channel[port];
  if (channel.line == 1 && channel.col == 1) printer_margin(printers, port);
  while (channel.line < channel.top_line) {
    printer_send(printers, port, kLineFeed);
    ++channel.line;
  }
  switch (c) {
    case kTab:
      while (channel.col % kPrinterTabWidth != 0) {
        printer_send(printers, port, ' ');
        ++channel.col;
      }
      break;
    case kLineFeed:
      printer_send(printers, port, kCarriageReturn);
      channel.col = 1;
      printer_send(printers, port, kLineFeed);
      printer_margin(printers, port);
      ++channel.line;
      break;
    case kCarriageReturn:
      printer_margin(printers, port);
      break;
    case kBackspace:
      if (channel.col > 1) {
        printer_send(printers, port, kBackspace);
        --channel.col;
      }
      break;
    case kFormFeed:
      break;  // it forces the page end below
    default:
      printer_send(printers, port, c);
      ++channel.col;
  }
  if (channel.line < channel.page_length - channel.bottom_margin && c != kFormFeed) return;
  if (channel.bottom_margin > 0 || c == kFormFeed) {
    if (!channel.eject.empty()) {
      SendRaw(printers, port, channel.eject);
    } else {
      while (channel.line < channel.page_length) {
        printer_send(printers, port, kLineFeed);
        ++channel.line;
      }
    }
  }
  channel.line = 1;
  channel.col = 1;
}

void printer_printf(PrinterChannels& printers, int port, const char* format, ...) {
  char buffer[kPrinterBufferSize];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // A text longer than the buffer is formatted again at its full length, so that no line is
  // cut: a cut line would lose its line feed, and the page count with it.
  std::string longer;
  if (length >= kPrinterBufferSize) {
    longer.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(longer.data(), longer.size(), format, again);
  }
  va_end(again);
  const char* text = longer.empty() ? buffer : longer.data();
  for (int i = 0; i < length; ++i) printer_put(printers, port, static_cast<uint8_t>(text[i]));
}

void printer_send(PrinterChannels& printers, int port, uint8_t byte) {
  if (!ValidPort(port)) return;
  PrinterChannel& channel = printers.channel[port];
  while (!channel.cancelled) {
    platform::PrinterPort* printer = printers.port[port];
    const uint8_t answer = printer != nullptr ? printer->PrintChar(byte) : status::kConfused;
    if ((answer & status::kTimeOut) == 0) return;
    if (!TryAgain(printers, port, answer)) channel.cancelled = true;
  }
}

void printer_end(PrinterChannels& printers, int port) {
  if (!ValidPort(port)) return;
  PrinterChannel& channel = printers.channel[port];
  platform::PrinterPort* printer = printers.port[port];
  if (printer == nullptr) return;
  while (!channel.cancelled) {
    const uint8_t answer = printer->EndJob();
    if ((answer & status::kTimeOut) == 0) return;
    if (!TryAgain(printers, port, answer)) channel.cancelled = true;
  }
  printer->DiscardJob();
}

}  // namespace orb::viewer
