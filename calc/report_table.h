// A report's table as both the screens and the batch exports take it: the lines the screen
// shows, in CP437, and for CSV the names of the columns and the values the lines were made
// from. Making both from one list of values keeps a spreadsheet's numbers the screen's.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/format_template.h"

namespace orb::calc {

// One value of a row: the template fields it fills on the screen (one or two), and the text
// CSV gives it. Both texts are made only when asked for: a batch export of many sites writes
// the CSV and never the screen lines, a screen never the CSV.
class ReportCell {
 public:
  // A quantity: one number field; CSV has the float's shortest text that reads back as it.
  static ReportCell Number(float v);
  static ReportCell Integer(int v);
  // A CP437 text field; CSV has it in UTF-8.
  static ReportCell Text(std::string_view cp437);
  // Hour and minute in two number fields ("##:##"); CSV "h:mm".
  static ReportCell Clock(float hour, float minute);
  // Month and day in two number fields ("##/##"); CSV "mm/dd".
  static ReportCell Date(int month, int day);
  // A whole hour in one field whose minutes the template writes (":30" or ":00"); CSV "h:mm".
  static ReportCell HourAt(int hour, int minute);
  // A field the screen shows blank (an undefined ratio); CSV an empty field.
  static ReportCell Blank();

  // The fields for the template, appended to args; they refer to this cell.
  void AppendArgs(std::vector<runtime::UsingArg>& args) const;
  // The CSV text, unquoted, appended to out. Only a text cell's may hold a comma or a quote.
  void AppendCsv(std::string& out) const;
  bool is_text() const { return kind_ == Kind::kText; }

 private:
  enum class Kind : unsigned char { kNumber, kInteger, kText, kClock, kDate, kHourAt, kBlank };
  explicit ReportCell(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::array<float, 2> numbers_{};  // the fields' values
  int integer_ = 0;                 // an integer's or a whole hour's CSV value
  std::string text_;                // a text cell's CP437
};

// tmpl (CP437) filled with the cells' fields in turn.
std::string FillTemplate(std::string_view tmpl, const std::vector<ReportCell>& cells);

// How a table stands in a batch text after the one before it.
enum class TablePlacement {
  kApart,    // after a blank line
  kFollows,  // on the next line: it closes the same screen table
  kBeside,   // line by line beside it, from its own column, as both stand on one screen
};

struct ReportTable {
  std::string name;  // lowercase, for --table
  int col = 1;       // screen column of the lines
  TablePlacement placement = TablePlacement::kApart;
  // CP437 lines: the head above the hour rows and the lines below them.
  std::vector<std::string> head, foot;
  // The hour rows' template (CP437): row i's line is it filled with records[i]. A table has
  // hour rows or a summary record, never both.
  std::string row_template;
  // Blank screen rows between the head and the first row: the hour tables place row r at
  // screen row r + 5, so a sunrise on the hour (first row 1) leaves one.
  int head_gap = 0;
  // CSV: a name with its unit per column, then the records.
  std::vector<std::string> columns;
  std::vector<std::vector<ReportCell>> records;

  // An hour row: its record, whose line row_template makes. A row of another width than
  // columns is a fault of the table's builder: it ends the program with a message.
  void AddRow(std::vector<ReportCell> cells);
  // A line of a one-record table (a summary box): the cells join the table's one record.
  std::string Summary(std::string_view tmpl, std::vector<ReportCell> cells);
  // The hour rows' lines, made from their records.
  std::vector<std::string> Rows() const;
  // head, the gap, rows and foot.
  std::vector<std::string> Lines() const;
};

// A report as its tables, in the order written.
using ReportTables = std::vector<ReportTable>;

// text written over line from byte at, as the screen writes a text over a box: the line is
// lengthened with blanks where it is too short.
void Overlay(std::string& line, size_t at, std::string_view text);

}  // namespace orb::calc
