/*
 * Lays out a table page as text lines or runs it on the 80-column screen until the user leaves.
 * Both forms build rows through TableLine and measure text in screen cells, not bytes, because the
 * page's text is UTF-8 and is turned into CP437 only when printed. The interactive loop redraws
 * the whole page, waits for one key or click, then changes the first row shown, the marked row or
 * the marked column. Rows and cells with a working can be marked, and the caller's function opens
 * them; without such a function the page only scrolls.
 */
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
// Row 24 stays empty between the body and the key line.
constexpr int kLastBodyRow = 23;

// Display columns of a UTF-8 text: every character one cell, as on the screen.
int Cells(const std::string& text) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "MJ/m²" is six bytes but
  // five cells.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// With left set the text stands at the left and the blanks follow. A text wider than the column is
// returned whole and pushes the later columns to the right.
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
    // Stops at the first byte of character n + 1, so no multi-byte character is split.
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
  // The rule spans the sum of the column widths and may pass 80 cells; both users cut it.
  return {TableLine(page.columns, titles), std::string(static_cast<size_t>(width), '-')};
}

// Screen rows count from 1.
struct Layout {
  int head_row = 0;   // the column titles; the rule below them
  int first_row = 0;  // the table's first screen row
  int shown = 0;      // rows of the table on the screen at once
};

Layout LayoutOf(const TablePage& page) {
  Layout layout;
  // Row 1 is the title, then the about lines, then a blank row. Two about lines put the head on
  // row 5, the rule on 6 and the table from 7.
  layout.head_row = 3 + static_cast<int>(page.about.size());
  layout.first_row = layout.head_row + 2;
  const int notes = static_cast<int>(page.notes.size());
  // Notes end on row 23 with a blank row above them. With the table from row 7 and three notes, 23
  // - 3 - 7 + 1 - 1 = 13 rows fit: 7 to 19, blank 20, notes 21 to 23. At least one row is kept, so
  // paging can still move.
  layout.shown = std::max(1, kLastBodyRow - notes - layout.first_row + 1 - (notes > 0 ? 1 : 0));
  return layout;
}

void PrintLine(ui::Ui& ui, int row, const std::string& utf8) {
  // Cut and padded before the conversion, since cells are counted on UTF-8. The padding to full
  // width carries a marked row's colour across the screen.
  ui.PrintAt(row, 1, platform::Cp437(Padded(CutToCells(utf8, kWidth), kWidth, true)));
}

}  // namespace

std::string TableLine(const std::vector<TableColumn>& columns,
                      const std::vector<std::string>& cells) {
  std::string line;
  for (size_t k = 0; k < columns.size(); ++k) {
    // A row with fewer cells than columns is filled with blanks; extra cells are ignored. Only the
    // first column is set to the left.
    const std::string cell = k < cells.size() ? cells[k] : "";
    line += Padded(cell, columns[k].width, k == 0);
  }
  return CutToCells(line, kWidth);
}

// Holds all the rows without paging, so its length does not depend on the screen.
std::vector<std::string> TablePageLines(const TablePage& page) {
  std::vector<std::string> lines = {page.title};
  lines.insert(lines.end(), page.about.begin(), page.about.end());
  lines.emplace_back();
  for (std::string& line : HeadLines(page)) lines.push_back(std::move(line));
  for (const TableRow& row : page.rows) lines.push_back(TableLine(page.columns, row.cells));
  if (!page.notes.empty()) lines.emplace_back();
  lines.insert(lines.end(), page.notes.begin(), page.notes.end());
  // Title, about lines, notes and rule have not been cut yet; for the rows this changes nothing.
  for (std::string& line : lines) line = CutToCells(line, kWidth);
  return lines;
}

namespace {

bool AnyCell(const TableRow& row) {
  return std::any_of(row.cell_workings.begin(), row.cell_workings.end(),
                     [](const std::string& id) { return !id.empty(); });
}

// Takes -1 and columns past the end of cell_workings, which may be shorter than the row, and
// answers false.
bool CellOpens(const TableRow& row, int column) {
  return column >= 0 && static_cast<size_t>(column) < row.cell_workings.size() &&
         !row.cell_workings[static_cast<size_t>(column)].empty();
}

// The column the mark takes in row: `wanted` where that cell has a working, else the cell of
// the row's own working, else its first cell with one; -1 for a row without cell workings.
int ColumnIn(const TableRow& row, int wanted) {
  if (CellOpens(row, wanted)) return wanted;
  int first = -1;
  // A cell matching the row's own working wins even when an earlier cell has another one, so the
  // search goes on after the first hit.
  for (size_t k = 0; k < row.cell_workings.size(); ++k) {
    if (row.cell_workings[k].empty()) continue;
    if (row.cell_workings[k] == row.working) return static_cast<int>(k);
    if (first < 0) first = static_cast<int>(k);
  }
  return first;
}

// The screen column (1-based) where a table column starts.
int ColumnStart(const std::vector<TableColumn>& columns, int column) {
  // Widths 20, 10 and 10 give starts 1, 21 and 31.
  int x = 1;
  for (int k = 0; k < column && k < static_cast<int>(columns.size()); ++k) {
    x += columns[static_cast<size_t>(k)].width;
  }
  return x;
}

// The page on the screen, by rows (by_cell false: open(row, -1)) or by cells.
void RunTablePage(ui::Ui& ui, const TablePage& page,
                  const std::function<void(int row, int column)>& open, bool by_cell) {
  const Layout layout = LayoutOf(page);
  const int n = static_cast<int>(page.rows.size());
  // By rows only the row's own working counts; by cells one cell with a working is enough.
  const auto opens = [&](int r) {
    const TableRow& row = page.rows[static_cast<size_t>(r)];
    return !row.working.empty() || (by_cell && AnyCell(row));
  };
  bool marks = false;
  for (int r = 0; r < n; ++r) marks = marks || opens(r);
  // From here marks means that there is a function to call and at least one row to call it for.
  // The searches below rely on that to find a row.
  marks = marks && open != nullptr;
  int top = 0;   // the first table row on the screen
  int sel = 0;   // the marked row
  int col = -1;  // the marked cell's column, by cells
  if (marks) {
    while (sel < n && !opens(sel)) ++sel;
  }
  const auto row_at = [&](int r) -> const TableRow& { return page.rows[static_cast<size_t>(r)]; };
  if (marks && by_cell) col = ColumnIn(row_at(sel), -1);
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
      // A row with only its own working has col -1 even by cells, and is then marked across its
      // full width.
      const bool cell = marked && col >= 0;
      if (marked && !cell) ui.SlotColor(0, 3);
      const std::string line = TableLine(page.columns, row_at(r).cells);
      PrintLine(ui, layout.first_row + k, line);
      if (cell) {
        // The marked cell alone in the marked colours.
        const int start = ColumnStart(page.columns, col);
        const int width = page.columns[static_cast<size_t>(col)].width;
        const std::string padded = Padded(CutToCells(line, kWidth), kWidth, true);
        // Picks the cell's text by counting screen cells. A continuation byte leaves the count as
        // it was, so it goes with its lead byte. Start 21 and width 10 take cells 21 to 30.
        std::string text;
        int cells = 0;
        for (size_t i = 0; i < padded.size(); ++i) {
          const bool lead = (static_cast<unsigned char>(padded[i]) & 0xC0) != 0x80;
          if (lead) ++cells;
          if (cells >= start && cells < start + width) text += padded[i];
        }
        ui.SlotColor(0, 3);
        ui.PrintAt(layout.first_row + k, start, platform::Cp437(text));
      }
      if (marked) ui.SlotColor(3, 0);
    }
    for (size_t k = 0; k < page.notes.size(); ++k) {
      PrintLine(ui, kLastBodyRow - static_cast<int>(page.notes.size()) + 1 + static_cast<int>(k),
                page.notes[k]);
    }
    // The codes 18, 19, 1b and 1a (hex) are CP437's arrows up, down, left and right. The line is
    // already in that set, so it is printed without conversion.
    std::string key_line = marks ? " \x18\x19 mark a row   " : " ";
    if (marks && by_cell) key_line += "\x1b\x1a column   ";
    if (marks) key_line += "Enter its working   ";
    if (n > layout.shown) key_line += "PgUp PgDn Home End   ";
    key_line += "Esc back";
    ui.SetColours(ui.display.bar_help);
    ui.PrintAt(kKeyRow, 1, std::string(kWidth, ' '));
    ui.PrintAt(kKeyRow, 1, key_line);
    ui.SlotColor(3, 0);

    const platform::KeyEvent input = reader.Next();
    const std::string& key = input.key;
    // Goes to table row to, or near it. Without marks it shifts only the top row, held so that the
    // last screenful stays filled.
    const auto move = [&](int to) {
      if (!marks) {
        top = std::clamp(to, 0, std::max(0, n - layout.shown));
        return;
      }
      // Step over the rows without a working, in the direction of the move, or back from the
      // table's end.
      const int step = to >= sel ? 1 : -1;
      // Page and Home moves may aim outside the table; the search starts from the nearest real
      // row.
      const int from = std::clamp(to, 0, n - 1);
      // If no row opens in the direction of the move, the search turns back. With 12 rows of which
      // 0 to 9 open, Down from 9 tries 10 and 11, then returns to 9.
      for (const int direction : {step, -step}) {
        int next = from;
        while (next >= 0 && next < n && !opens(next)) next += direction;
        if (next >= 0 && next < n) {
          sel = next;
          break;
        }
      }
      // Keeps the column if the new row has a working there; otherwise ColumnIn picks another.
      if (by_cell) col = ColumnIn(row_at(sel), col);
      // Scrolls just far enough to show the mark: with 13 rows shown from 0, marking row 13 makes
      // top 1.
      if (sel < top) top = sel;
      if (sel >= top + layout.shown) top = sel - layout.shown + 1;
    };
    // Left or Right: the next cell of the marked row that has a working.
    const auto move_column = [&](int direction) {
      // Column moves need a marked cell. If no further cell opens in that direction, the mark
      // stays.
      if (!marks || col < 0) return;
      const TableRow& row = row_at(sel);
      for (int c = col + direction; c >= 0 && c < static_cast<int>(row.cell_workings.size());
           c += direction) {
        if (CellOpens(row, c)) {
          col = c;
          return;
        }
      }
    };
    if (input.click) {
      // With the table starting on screen row 7 and top at 5, a click on screen row 9 means table
      // row 7.
      const int r = top + input.click->row - layout.first_row;
      if (marks && input.click->row >= layout.first_row && r < n && r >= top && opens(r)) {
        sel = r;
        if (by_cell) {
          // The last column starting at or before the click is the one clicked. ColumnIn may still
          // move to another cell if that one has no working.
          int clicked = -1;
          for (int c = 0; c < static_cast<int>(page.columns.size()); ++c) {
            if (input.click->col >= ColumnStart(page.columns, c)) clicked = c;
          }
          col = ColumnIn(row_at(sel), clicked);
        }
        // In row mode col is still -1. When open returns, the loop draws the page again with the
        // same row marked.
        open(sel, col);
      }
      continue;
    }
    // Keys move from the marked row, or from the top row when nothing can be marked.
    const int at = marks ? sel : top;
    if (key == keys::kEscape || key == "q" || key == "Q") return;
    if (key == keys::kUp)
      move(at - 1);
    else if (key == keys::kDown)
      move(at + 1);
    else if (by_cell && key == keys::kLeft)
      move_column(-1);
    else if (by_cell && key == keys::kRight)
      move_column(1);
    else if (key == keys::Extended(keys::Scan::PageUp))
      move(at - layout.shown);
    else if (key == keys::Extended(keys::Scan::PageDown))
      move(at + layout.shown);
    else if (key == keys::Extended(keys::Scan::Home))
      move(0);
    else if (key == keys::Extended(keys::Scan::End))
      move(n - 1);
    else if (ui::IsEnterKey(key) && marks)
      open(sel, col);
  }
}

}  // namespace

void ShowTablePage(ui::Ui& ui, const TablePage& page, const std::function<void(int row)>& open) {
  // An empty function is passed on as empty: wrapped in the lambda it would no longer compare
  // equal to nullptr, and rows would be marked with nothing to open. The lambda holds open by
  // reference, which lasts because RunTablePage returns before this function does.
  RunTablePage(
      ui, page,
      open == nullptr ? std::function<void(int, int)>() : [&](int row, int) { open(row); }, false);
}

void ShowTablePageOfCells(ui::Ui& ui, const TablePage& page,
                          const std::function<void(int row, int column)>& open) {
  RunTablePage(ui, page, open, true);
}

// Falls back to the row's working when the cell has none or column is -1, and may return an empty
// id. The reference points into page and lasts as long as page is unchanged; a row outside the
// table throws from at.
const std::string& WorkingOfCell(const TablePage& page, int row, int column) {
  const TableRow& r = page.rows.at(static_cast<size_t>(row));
  return CellOpens(r, column) ? r.cell_workings[static_cast<size_t>(column)] : r.working;
}

}  // namespace orb::zod
