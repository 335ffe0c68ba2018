// Printing the topic on show: the page viewer's P key.
#pragma once

#include <string>
#include <vector>

#include "viewer/printer_channel.h"
#include "viewer/screen_layer.h"

namespace orb::viewer {

// Asks the user to ready the printer (Esc: nothing is printed), then prints every line of the
// topic, not only those on show, on printer with the section's page layout: 64 lines a page,
// text on lines 3 to 60, three blanks of left margin, a form feed to end each page. A printer
// that does not take a byte brings up the "Printer error" dialog (printer_dialog.h), which
// tries again or cancels the rest of the print. The windows opened over the page are closed
// again.
void print_section(ScreenLayer& s, PrinterChannel& printer, const std::vector<std::string>& lines);

}  // namespace orb::viewer
