/*
 * Reads the contact texts from embedded data into three lists of placed lines and shows one list
 * as a full screen until Enter is pressed. The three screen functions differ just in the list they
 * pass to ShowContactScreen.
 */
#include "calc/contact_screens.h"

#include <charconv>

#include "calc/data_lines.h"
#include "platform/cp437.h"
#include "ui/screen_frame.h"

namespace orb::data {
std::string_view ContactScreens();
}

namespace orb::calc {

// A line such as 12|Hello under a heading becomes column 12 and the text Hello. Lines before the
// first heading, or without a bar, are skipped.
ContactTexts ParseContactTexts(std::string_view data) {
  ContactTexts texts;
  std::vector<ContactLine>* section = nullptr;
  ForEachDataLine(data, [&](std::string_view line) {
    if (line == "[source]") {
      section = &texts.source;
    } else if (line == "[home]") {
      section = &texts.home;
    } else if (line == "[abroad]") {
      section = &texts.abroad;
    } else if (const size_t bar = line.find('|'); section != nullptr && bar != line.npos) {
      ContactLine row;
      std::from_chars(line.data(), line.data() + bar, row.col);
      row.text = platform::Cp437(line.substr(bar + 1));
      section->push_back(std::move(row));
    }
  });
  return texts;
}

// Parsed on the first call and kept, so the reference stays good.
const ContactTexts& DeliveredContactTexts() {
  static const ContactTexts texts = ParseContactTexts(data::ContactScreens());
  return texts;
}

// With 4 colours, second 30 picks index 30 % 4 = 2. The list of colours must not be empty.
int ContactColour(const ui::Ui& ui) {
  const auto& colours = ui.display.contact_text;
  return colours[static_cast<size_t>(ui.machine.clock.Now().second) % colours.size()];
}

void ShowContactScreen(ui::Ui& ui, const std::vector<ContactLine>& lines) {
  ui.machine.SetTextMode();
  ui.console().Clear();
  ui.console().SetColor(ContactColour(ui), ui.slot(0));
  int row = 3;
  for (const ContactLine& line : lines) {
    if (row > 23) break;  // rows 24 and 25 belong to the frame and the empty key line
    ui.PrintAt(row++, line.col, line.text);
  }
  ui::DrawScreenFrame(ui);
  // Other keys are read and dropped.
  while (ui.machine.ReadKey() != "\r") {
  }
}

void SourceScreen(ui::Ui& ui) {
  ShowContactScreen(ui, DeliveredContactTexts().source);
}

void ContactHome(ui::Ui& ui) {
  ShowContactScreen(ui, DeliveredContactTexts().home);
}

void ContactAbroad(ui::Ui& ui) {
  ShowContactScreen(ui, DeliveredContactTexts().abroad);
}

}  // namespace orb::calc
