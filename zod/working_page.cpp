/*
 * Shows a working as a fixed title and key line with a scrolling body between them. ShowWorking
 * takes the lines from WorkingLines, splits off the title, and then loops: draw the body from line
 * top, wait for a key, move top or return. The colours are left at slot 3 after each drawing step.
 */
#include "zod/working_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "ui/menu_keys.h"
#include "ui/title_line.h"
#include "zod/working_text.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

constexpr int kWidth = 80;
constexpr int kFirstBodyRow = 2;
constexpr int kLastBodyRow = 23;
// 23 - 2 + 1 = 22 rows.
constexpr int kBodyRows = kLastBodyRow - kFirstBodyRow + 1;
constexpr int kKeyRow = 25;

// The colour slot of a line: headings and the result stand out from the text.
int SlotOf(WorkingLine::Kind kind) {
  switch (kind) {
    case WorkingLine::Kind::kHeading:
      return 6;
    case WorkingLine::Kind::kResult:
      return 7;
    case WorkingLine::Kind::kTitle:
    case WorkingLine::Kind::kText:
      break;
  }
  return 3;
}

// top is the index of the body line on the first row. Every row is blanked before it is written,
// since a shorter line would leave the end of the old one standing, and rows past the end of the
// body stay blank.
void ShowBody(ui::Ui& ui, const std::vector<WorkingLine>& body, int top) {
  for (int k = 0; k < kBodyRows; ++k) {
    const int row = kFirstBodyRow + k;
    ui.SlotColor(3, 0);
    ui.PrintAt(row, 1, std::string(kWidth, ' '));
    const size_t at = static_cast<size_t>(top) + static_cast<size_t>(k);
    if (at >= body.size()) continue;
    ui.SlotColor(SlotOf(body[at].kind), 0);
    ui.PrintAt(row, 2, platform::Cp437(body[at].text));
  }
  ui.SlotColor(3, 0);
}

// The keys, and at the right the command line that writes the same page.
void ShowKeyLine(ui::Ui& ui, bool scrolls, const std::string& id) {
  ui.SetColours(ui.display.bar_help);
  ui.PrintAt(kKeyRow, 1, std::string(kWidth, ' '));
  ui.PrintAt(kKeyRow, 1,
             scrolls ? " \x18\x19 PgUp PgDn Home End more   any other key or Esc back"
                     : " Any key or Esc back");
  const std::string command = "zod --working " + id + " ";
  // The command ends in column 80: for "declination" it is 26 characters with its closing blank,
  // so it starts at 81 - 26 = 55.
  ui.PrintAt(kKeyRow, kWidth + 1 - static_cast<int>(command.size()), command);
  ui.SlotColor(3, 0);
}

}  // namespace

void ShowWorking(ui::Ui& ui, const Working& w) {
  std::vector<WorkingLine> lines = WorkingLines(w);
  // WorkingLines puts the title first for every working, so front() has a line to give.
  const std::string title = lines.front().text;
  // The title line stands apart in its own colours: the blank line below it in the text form
  // is left out.
  auto first = lines.begin() + 1;
  while (first != lines.end() && first->text.empty()) ++first;
  const std::vector<WorkingLine> body(first, lines.end());
  // The largest top that still fills the screen: 30 body lines give 8, and 22 or fewer give 0,
  // which means no scrolling.
  const int last_top = std::max(0, static_cast<int>(body.size()) - kBodyRows);
  const bool scrolls = last_top > 0;

  ui.SlotColor(3, 0);
  ui.console().Clear();
  ui::TitleLine(ui, 1, 1, kWidth, platform::Cp437(title));
  ShowKeyLine(ui, scrolls, w.id);
  ui::MenuKeyReader reader(ui.machine);
  int top = 0;
  for (;;) {
    ShowBody(ui, body, top);
    const platform::KeyEvent input = reader.Next();
    const std::string& key = input.key;
    // On a page that fits, any key leaves here, so the movement keys below count only when the
    // body scrolls.
    if (input.click || !scrolls) return;
    if (key == keys::kUp) {
      top = std::max(0, top - 1);
    } else if (key == keys::kDown) {
      top = std::min(last_top, top + 1);
    } else if (key == keys::Extended(keys::Scan::PageUp)) {
      top = std::max(0, top - kBodyRows);
    } else if (key == keys::Extended(keys::Scan::PageDown)) {
      // A page moves by all 22 rows and stops at last_top, so with 30 lines PgDn goes from 0 to 8,
      // not 22.
      top = std::min(last_top, top + kBodyRows);
    } else if (key == keys::Extended(keys::Scan::Home)) {
      top = 0;
    } else if (key == keys::Extended(keys::Scan::End)) {
      top = last_top;
    } else {
      return;
    }
  }
}

}  // namespace orb::zod
