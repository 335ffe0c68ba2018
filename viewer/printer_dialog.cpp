/*
 * Puts a printer status into words and asks whether to try again. printer_error opens its window,
 * waits for one fresh key and closes the window again before it returns, so the caller has only
 * the answer to act on.
 */
#include "viewer/printer_dialog.h"

#include "platform/printer_port.h"
#include "viewer/key_reader.h"
#include "viewer/text_writer.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

constexpr WindowLayout kErrorWindow{20, 7, 40, 9, 15, 0, ' ', 0};
constexpr uint16_t kNormal = 7 | text_flag::kCentred;
constexpr uint16_t kBright = 15 | text_flag::kCentred;

}  // namespace

std::string_view PrinterTrouble(uint8_t status) {
  // The order decides: with both bits set, the answer is off line.
  if (status & platform::printer_status::kNotBusy) return "off line";
  if (status & platform::printer_status::kOutOfPaper) return "out of paper";
  return "confused";
}

bool printer_error(ScreenLayer& s, uint8_t status) {
  WindowLayout layout = kErrorWindow;
  // The colour and fill belong to the screen layer and are known only at run time.
  layout.attr = s.window_attr;
  layout.fill = s.fill_char;
  OpenWindowLayout(s, layout);
  window_title(s, " Printer error ");
  put_text_at(s, 0, 2, kNormal, "The printer on LPT1: is");
  put_text_at(s, 0, 3, kBright, PrinterTrouble(status));
  put_text_at(s, 0, 5, kNormal, "Correct then press a key");
  put_text_at(s, 0, 6, kNormal, "or hit <ESC> to cancel print");
  // A key typed while the printer was busy must not answer a question not yet asked.
  while (key_ready(s)) get_key(s);
  const uint16_t answer = get_key(s);
  close_window(s);
  return answer != key::kEsc;
}

}  // namespace orb::viewer
