/*
 * Asks the user for a ready printer, then sends the lines through the channel as one job. The
 * error handler and the layout are set before Start, because Start already sends bytes from the
 * layout and may have to ask about them.
 */
#include "viewer/print_section.h"

#include <utility>

#include "viewer/key_reader.h"
#include "viewer/printer_dialog.h"
#include "viewer/text_writer.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

constexpr uint16_t kBrightCentred = 15 | text_flag::kCentred;

// The prompt's window, centred on the page window.
WindowLayout PromptWindow(const ScreenLayer& s) {
  return {1,           1, 50, 3, static_cast<uint16_t>(window_flag::kCentred | 15), s.window_attr,
          s.fill_char, 0};
}

void UseSectionLayout(PrinterChannel& printer) {
  // Starting from the current layout keeps its init bytes.
  PageLayout layout = printer.layout();
  layout.page_length = 64;
  layout.top_line = 3;
  // Put ends the page when its line count reaches 64 - 3 = 61, which leaves 58 lines for text.
  layout.bottom_margin = 3;
  layout.left_margin = 4;
  layout.eject = std::string(1, static_cast<char>(kFormFeed));
  printer.SetLayout(layout);
}

}  // namespace

void print_section(ScreenLayer& s, PrinterChannel& printer, const std::vector<std::string>& lines) {
  OpenWindowLayout(s, PromptWindow(s));
  window_title(s, " Print this section ");
  put_text_at(s, 0, 1, kBrightCentred, "Ready printer and press a key (ESC to cancel)");
  if (get_key(s) == key::kEsc) {
    close_window(s);
    return;
  }
  clear_window(s);
  put_text_at(s, 0, 1, kBrightCentred, "---- Printing ----");

  // The printer's questions come up over the "Printing" window.
  PrinterErrorHandler caller_handler =
      printer.SetErrorHandler([&s](uint8_t status) { return printer_error(s, status); });
  UseSectionLayout(printer);
  printer.Start();
  // The line goes in as an argument, so a percent sign in the text is printed as it stands.
  for (const std::string& line : lines) printer.Print("%s\n", line.c_str());
  printer.Put(kFormFeed);
  printer.End();
  printer.SetErrorHandler(std::move(caller_handler));
  close_window(s);
}

}  // namespace orb::viewer
