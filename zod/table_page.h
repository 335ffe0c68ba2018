// ZOD's page of a table: a title, a few lines about what it shows, the table with a marked row
// that opens that row's working, and a line of keys at the foot. The same page gives the text
// that `zod` writes without a screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace orb::zod {

struct TableColumn {
  std::string title;  // its head, right-aligned over the cells (the first column's left)
  int width = 10;     // cells are right-aligned in it, the first column's left-aligned
};

struct TableRow {
  std::vector<std::string> cells;  // one per column, UTF-8
  std::string working;             // the id of the row's working page; empty for none
  // Where the cells of a row have workings of their own (one id per column, empty for a cell
  // without), the id of each; the row's `working` is the one its mark starts on.
  std::vector<std::string> cell_workings{};
};

struct TablePage {
  std::string title;               // row 1, centred
  std::vector<std::string> about;  // rows 2 on: the site, the date, the sources
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
  std::vector<std::string> notes;  // under the table
};

// The page's lines as text, UTF-8, each cut to 80 columns: title, about, head, a rule, the rows,
// the notes.
std::vector<std::string> TablePageLines(const TablePage& page);

// One row's cells laid out in the columns, as on the page.
std::string TableLine(const std::vector<TableColumn>& columns,
                      const std::vector<std::string>& cells);

// The page on the screen. Up and Down (or a click on a row) mark a row, PgUp and PgDn, Home and
// End move through a long table, Enter opens the marked row's working through open(row index),
// Esc or Q goes back. A table with no working rows shows no mark.
void ShowTablePage(ui::Ui& ui, const TablePage& page,
                   const std::function<void(int row)>& open = nullptr);

// The same for a page whose rows have cell workings: Left and Right move the mark between the
// cells of the marked row that have one (the marked cell in the marked colours, the rest of the
// row in the row's), Enter or a click on a cell opens that cell's working through
// open(row, column); the key line names the keys. A row without cell workings opens its
// `working` as column -1.
void ShowTablePageOfCells(ui::Ui& ui, const TablePage& page,
                          const std::function<void(int row, int column)>& open);

// The id that open(row, column) stands for: the cell's working, or the row's for column -1.
const std::string& WorkingOfCell(const TablePage& page, int row, int column);

}  // namespace orb::zod
