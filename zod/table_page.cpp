#include "zod/table_page.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "ui/menu_keys.h"
#include "ui/title_line.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

constexpr int kWidth = 80;
constexpr int kKeyRow = 25;
constexpr int kLastBodyRow = 23;

// Display columns of a UTF-8 text: every character one cell, as on the screen.
int Cells(const std::string& text) {
  int n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string Padded(const std::string& text, int width, bool left) {
  const int room = width - Cells(text);
  if (room <= 0) return text;
  const std::string blanks(static_cast<size_t>(room), ' ');
  return left ? text + blanks : blanks + text;
}

// The first n cells of a UTF-8 text.
std::string CutToCells(const std::string& text, int n) {
  int cells = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && cells++ == n) {
      return text.substr(0, i);
    }
  }
  return text;
}

std::vector<std::string> HeadLines(const TablePage& page) {
  std::vector<std::string> titles;
  for (const TableColumn& column : page.columns) titles.push_back(column.title);
  int width = 0;
  for (const TableColumn& column : page.columns) width += column.width;
  return {TableLine(page.columns, titles), std::string(static_cast<size_t>(width), '-')};
}

bool AnyWorking(const TablePage& page) {
  return std::any_of(page.rows.begin(), page.rows.end(),
                     [](const TableRow& row) { return !row.working.empty(); });
}

struct Layout {
  int head_row = 0;   // the column titles; the rule below them
  int first_row = 0;  // the table's first screen row
  int shown = 0;      // rows of the table on the screen at once
};

Layout LayoutOf(const TablePage& page) {
  Layout layout;
  layout.head_row = 3 + static_cast<int>(page.about.size());
  layout.first_row = layout.head_row + 2;
  const int notes = static_cast<int>(page.notes.size());
  layout.shown = std::max(1, kLastBodyRow - notes - layout.first_row + 1 - (notes > 0 ? 1 : 0));
  return layout;
}

void PrintLine(ui::Ui& ui, int row, const std::string& utf8) {
  ui.PrintAt(row, 1, platform::Cp437(Padded(CutToCells(utf8, kWidth), kWidth, true)));
}

}  // namespace

std::string TableLine(const std::vector<TableColumn>& columns,
                      const std::vector<std::string>& cells) {
  std::string line;
  for (size_t k = 0; k < columns.size(); ++k) {
    const std::string cell = k < cells.size() ? cells[k] : "";
    line += Padded(cell, columns[k].width, k == 0);
  }
  return CutToCells(line, kWidth);
}

std::vector<std::string> TablePageLines(const TablePage& page) {
  std::vector<std::string> lines = {page.title};
  lines.insert(lines.end(), page.about.begin(), page.about.end());
  lines.emplace_back();
  for (std::string& line : HeadLines(page)) lines.push_back(std::move(line));
  for (const TableRow& row : page.rows) lines.push_back(TableLine(page.columns, row.cells));
  if (!page.notes.empty()) lines.emplace_back();
  lines.insert(lines.end(), page.notes.begin(), page.notes.end());
  for (std::string& line : lines) line = CutToCells(line, kWidth);
  return lines;
}

void ShowTablePage(ui::Ui& ui, const TablePage& page, const std::function<void(int row)>& open) {
  const Layout layout = LayoutOf(page);
  const int n = static_cast<int>(page.rows.size());
  const bool marks = open != nullptr && AnyWorking(page);
  int top = 0;  // the first table row on the screen
  int sel = 0;  // the marked row
  if (marks) {
    while (sel < n && page.rows[static_cast<size_t>(sel)].working.empty()) ++sel;
  }
  ui::MenuKeyReader reader(ui.machine);
  for (;;) {
    ui.SlotColor(3, 0);
    ui.console().Clear();
    ui::TitleLine(ui, 1, 1, kWidth, platform::Cp437(page.title));
    ui.SlotColor(3, 0);
    for (size_t k = 0; k < page.about.size(); ++k) {
      PrintLine(ui, 2 + static_cast<int>(k), page.about[k]);
    }
    const std::vector<std::string> head = HeadLines(page);
    PrintLine(ui, layout.head_row, head[0]);
    PrintLine(ui, layout.head_row + 1, head[1]);
    for (int k = 0; k < layout.shown && top + k < n; ++k) {
      const int r = top + k;
      const bool marked = marks && r == sel;
      if (marked) ui.SlotColor(0, 3);
      PrintLine(ui, layout.first_row + k,
                TableLine(page.columns, page.rows[static_cast<size_t>(r)].cells));
      if (marked) ui.SlotColor(3, 0);
    }
    for (size_t k = 0; k < page.notes.size(); ++k) {
      PrintLine(ui, kLastBodyRow - static_cast<int>(page.notes.size()) + 1 + static_cast<int>(k),
                page.notes[k]);
    }
    std::string key_line = marks ? " \x18\x19 mark a row   Enter its working   " : " ";
    if (n > layout.shown) key_line += "PgUp PgDn Home End   ";
    key_line += "Esc back";
    ui.SetColours(ui.display.bar_help);
    ui.PrintAt(kKeyRow, 1, std::string(kWidth, ' '));
    ui.PrintAt(kKeyRow, 1, key_line);
    ui.SlotColor(3, 0);

    const platform::KeyEvent input = reader.Next();
    const std::string& key = input.key;
    const auto move = [&](int to) {
      if (!marks) {
        top = std::clamp(to, 0, std::max(0, n - layout.shown));
        return;
      }
      // Step over the rows without a working, in the direction of the move, or back from the
      // table's end.
      const int step = to >= sel ? 1 : -1;
      const int from = std::clamp(to, 0, n - 1);
      for (const int direction : {step, -step}) {
        int next = from;
        while (next >= 0 && next < n && page.rows[static_cast<size_t>(next)].working.empty()) {
          next += direction;
        }
        if (next >= 0 && next < n) {
          sel = next;
          break;
        }
      }
      if (sel < top) top = sel;
      if (sel >= top + layout.shown) top = sel - layout.shown + 1;
    };
    if (input.click) {
      const int r = top + input.click->row - layout.first_row;
      if (marks && input.click->row >= layout.first_row && r < n && r >= top &&
          !page.rows[static_cast<size_t>(r)].working.empty()) {
        sel = r;
        open(sel);
      }
      continue;
    }
    const int at = marks ? sel : top;
    if (key == keys::kEscape || key == "q" || key == "Q") return;
    if (key == keys::kUp)
      move(at - 1);
    else if (key == keys::kDown)
      move(at + 1);
    else if (key == keys::Extended(keys::Scan::PageUp))
      move(at - layout.shown);
    else if (key == keys::Extended(keys::Scan::PageDown))
      move(at + layout.shown);
    else if (key == keys::Extended(keys::Scan::Home))
      move(0);
    else if (key == keys::Extended(keys::Scan::End))
      move(n - 1);
    else if (ui::IsEnterKey(key) && marks)
      open(sel);
  }
}

}  // namespace orb::zod
