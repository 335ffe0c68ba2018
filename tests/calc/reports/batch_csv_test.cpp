#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "tests/calc/reports/batch_cases.h"

namespace orb::calc {
namespace {

using namespace testing;

using Record = std::vector<std::string>;
using CsvTable = std::vector<Record>;  // the header, then the records

// A strict RFC 4180 reader: records end in CR LF, fields with a comma, quote, CR or LF are
// quoted and their quotes doubled. An empty line ends a table. Fails the test on anything
// else.
std::vector<CsvTable> ReadCsv(const std::string& csv) {
  std::vector<CsvTable> tables(1);
  Record record;
  std::string field;
  bool quoted = false, was_quoted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < csv.size() && csv[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      EXPECT_TRUE(field.empty()) << "a quote inside an unquoted field at byte " << i;
      quoted = was_quoted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      was_quoted = false;
    } else if (c == '\r') {
      EXPECT_TRUE(i + 1 < csv.size() && csv[i + 1] == '\n') << "CR without LF at byte " << i;
      ++i;
      if (record.empty() && field.empty() && !was_quoted) {
        EXPECT_FALSE(tables.back().empty()) << "two blank lines at byte " << i;
        tables.emplace_back();
        continue;
      }
      record.push_back(field);
      tables.back().push_back(record);
      record.clear();
      field.clear();
      was_quoted = false;
    } else {
      EXPECT_NE(c, '\n') << "LF without CR at byte " << i;
      field += c;
    }
  }
  EXPECT_FALSE(quoted) << "an open quote at the end";
  EXPECT_TRUE(record.empty() && field.empty()) << "the last record has no CR LF";
  return tables;
}

BatchReport Job(char report, ReportFormat format, const std::string& table = "",
                GroundInputs ground = {}) {
  BatchReport job;
  job.report = report;
  job.format = format;
  job.table = table;
  job.ground = ground;
  return job;
}

// The numbers of a CSV field as a screen template takes them, by the column's kind:
// n a number, which must be the shortest text of a float; c "h:mm", hour and minute; h the
// hour of "h:mm"; d "mm/dd", month and day; s a text.
std::vector<runtime::UsingArg> TemplateArgs(const Record& record, const std::string& kinds,
                                            std::vector<std::string>& texts) {
  EXPECT_EQ(record.size(), kinds.size());
  std::vector<runtime::UsingArg> args;
  texts.reserve(record.size());
  for (size_t i = 0; i < record.size() && i < kinds.size(); ++i) {
    const std::string& f = record[i];
    const auto number = [&](std::string_view text) {
      float v = 0.0f;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << "\"" << f << "\"";
      return v;
    };
    switch (kinds[i]) {
      case 'n': {
        const float v = number(f);
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, v).ptr;
        EXPECT_EQ(std::string(shortest, end), f) << "not the float's shortest text";
        args.emplace_back(v);
        break;
      }
      case 'c':
      case 'd': {
        const size_t sep = f.find(kinds[i] == 'c' ? ':' : '/');
        EXPECT_NE(sep, std::string::npos) << f;
        if (kinds[i] == 'd') {
          EXPECT_EQ(f.size(), 5u) << f;
        }
        args.emplace_back(number(std::string_view(f).substr(0, sep)));
        args.emplace_back(number(std::string_view(f).substr(sep + 1)));
        break;
      }
      case 'h':
        args.emplace_back(number(std::string_view(f).substr(0, f.find(':'))));
        break;
      default:
        texts.push_back(platform::Cp437(f));
        args.emplace_back(texts.back());
        break;
    }
  }
  return args;
}

// A screen row that has the shape of a row of tmpl from column col: the template's literal
// characters in their places, digits, blanks, signs and "%" in its number places, anything in
// its text fields ("\\ \\") and in "MM".
bool HasTheShapeOf(const std::string& row_utf8, const std::string& tmpl_utf8, int col) {
  const std::string row = platform::Utf8ToCp437(row_utf8);
  const std::string tmpl = platform::Cp437(tmpl_utf8);
  const size_t at = static_cast<size_t>(col - 1);
  if (row.size() < at + tmpl.size() - 2) return false;  // a text field at the end may be blank
  bool in_text = false;
  for (size_t i = 0; i < tmpl.size(); ++i) {
    const char t = tmpl[i];
    const char r = at + i < row.size() ? row[at + i] : ' ';
    if (t == '\\') {
      in_text = !in_text;
      continue;
    }
    if (in_text || t == 'M') continue;
    if (t == '#') {
      if (std::string_view("0123456789 -%").find(r) == std::string_view::npos) return false;
    } else if (t != r) {
      return false;
    }
  }
  return true;
}

struct TableCase {
  char report;
  const char* table;
  int col;             // screen column of the rows
  const char* kinds;   // per CSV column, as TemplateArgs reads it
  const char* tmpl;    // the screen's row template; "MM" stands for the minutes of the first field
  const char* header;  // the header row
};

const TableCase kTableCases[] = {
    {'d', "solar-angles", 10, "ncnnnn",
     "│#### │ ##:## │ ####.##││ ####.##° │ ####.##° │  ####.##° │",
     "local time [hhmm],solar time [h:mm],hour angle [degree],zenith [degree],"
     "azimuth [degree],altitude [degree]"},
    {'d', "incidence", 5, "ncnnnn", "│#### │ ##:## │ ####.##││  ####.##°  │ ####.##° │ ####.##° │",
     "local time [hhmm],solar time [h:mm],hour angle [degree],horizontal plane [degree],"
     "vertical plane [degree],tilted plane [degree]"},
    {'c', "tilted", 1, "nnnnns", "│####-####│ ###.##  ##.#%  ###.##  │\\\\│",
     "from [hhmm],to [hhmm],E.T. radiation on the tilted plane [MJ/m2],share of the day [%],"
     "E.T. PAR on the tilted plane [mol/m2],in the time frame [**]"},
    {'a', "vertical", 1, "hhnnnnnnn",
     "│##:MM - ##:MM│ ###.###|###.###|###.###│ ####.### │##.###|##.###│  ###.###  │",
     "from [solar h:mm],to [solar h:mm],direct on the vertical plane [MJ/m2],"
     "diffuse on the vertical plane [MJ/m2],reflected on the vertical plane [MJ/m2],"
     "total on the vertical plane [MJ/m2],Rt [share of the day],Rd [share of the day],"
     "PAR on the vertical plane [mol/m2]"},
    {'b', "sun-times", 1, "dnsnnncccc",
     "##/##   ###    \\   \\ ####.###  ###.### ######.## ##:## ##:## ##:##  ##  ##",
     "date [mm/dd],day number [1-365],daylight saving [w/ or w/o],declination [degree],"
     "sunset hour angle [degree],E.T. radiation normal to the rays [W/m2],sunrise [h:mm],"
     "sunset [h:mm],solar noon [h:mm],day length [h:mm]"},
    {'b', "radiation", 1, "dnsnnn",
     "│ ##/##   ###    \\   \\   │######.##       ###.###    │    ####.###     │",
     "date [mm/dd],day number [1-365],daylight saving [w/ or w/o],"
     "E.T. radiation normal to the rays [W/m2],"
     "E.T. radiation on the horizontal plane [MJ/m2-day],"
     "E.T. PAR on the horizontal plane [mol/m2-day]"},
};

// Each hour table's CSV records, put through the screen's row template, give the report's
// hour rows on the screen: all of them, one after the other, no more and no fewer.
TEST(BatchCsvTest, RecordsRoundToTheScreensRows) {
  for (const TableCase& tc : kTableCases) {
    for (const ParamCase& c : ParamCases()) {
      SCOPED_TRACE(std::string(tc.table) + " of report " + tc.report + ", " + c.name);
      const std::vector<CsvTable> csv =
          ReadCsv(Batch(Params(c), Job(tc.report, ReportFormat::kCsv, tc.table, c.ground)));
      ASSERT_EQ(csv.size(), 1u);
      ASSERT_FALSE(csv[0].empty());
      std::string header;
      for (const std::string& name : csv[0][0]) header += (header.empty() ? "" : ",") + name;
      EXPECT_EQ(header, tc.header);

      std::vector<std::string> rows;
      for (size_t i = 1; i < csv[0].size(); ++i) {
        const Record& record = csv[0][i];
        std::string tmpl = tc.tmpl;
        for (size_t at; (at = tmpl.find("MM")) != std::string::npos;) {
          tmpl.replace(at, 2, record[0].substr(record[0].find(':') + 1));
        }
        std::vector<std::string> texts;
        const auto args = TemplateArgs(record, tc.kinds, texts);
        std::string row = platform::Cp437ToUtf8(runtime::UsingArgs(platform::Cp437(tmpl), args));
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(std::string(static_cast<size_t>(tc.col - 1), ' ') + row);
      }
      // On the screen a row may have a box beside it.
      const std::vector<std::string> screen =
          ScreenRows(*std::find_if(ReportCases().begin(), ReportCases().end(),
                                   [&](const ReportCase& r) { return r.report == tc.report; }),
                     c);
      const auto starts_with = [](const std::string& screen_row, const std::string& row) {
        return screen_row.compare(0, row.size(), row) == 0;
      };
      const auto shaped = [&](const std::string& r) { return HasTheShapeOf(r, tc.tmpl, tc.col); };
      if (rows.empty()) {
        EXPECT_EQ(std::count_if(screen.begin(), screen.end(), shaped), 0);
        continue;
      }
      const auto first =
          std::search(screen.begin(), screen.end(), rows.begin(), rows.end(), starts_with);
      ASSERT_NE(first, screen.end()) << "the records' rows are not on the screen in a run";
      // The run is bounded by the table's head above and its closing line below.
      // And they are all the hour rows of the table: the rows above and below them have
      // another shape.
      ASSERT_TRUE(std::all_of(first, first + static_cast<std::ptrdiff_t>(rows.size()), shaped));
      ASSERT_NE(first, screen.begin());
      EXPECT_FALSE(shaped(*(first - 1))) << *(first - 1);
      const auto past = first + static_cast<std::ptrdiff_t>(rows.size());
      if (past != screen.end()) {
        EXPECT_FALSE(shaped(*past)) << *past;
      }
    }
  }
}

// The whole report: one table per name, in order, each a header and records of its width;
// every column named with a unit.
TEST(BatchCsvTest, EveryTableHasAHeaderWithUnitsAndRecordsOfItsWidth) {
  for (const char report : {'a', 'b', 'c', 'd'}) {
    for (const ParamCase& c : ParamCases()) {
      SCOPED_TRACE(std::string("report ") + report + ", " + c.name);
      const std::vector<CsvTable> tables =
          ReadCsv(Batch(Params(c), Job(report, ReportFormat::kCsv, "", c.ground)));
      const std::vector<std::string> names = ReportTableNames(report);
      ASSERT_EQ(tables.size(), names.size());
      for (size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(names[t]);
        ASSERT_FALSE(tables[t].empty());
        for (const std::string& column : tables[t][0]) {
          EXPECT_TRUE(column.find(" [") != std::string::npos && column.back() == ']') << column;
        }
        for (const Record& record : tables[t]) EXPECT_EQ(record.size(), tables[t][0].size());
        // One table alone is the same table, without blank lines.
        const std::string one =
            Batch(Params(c), Job(report, ReportFormat::kCsv, names[t], c.ground));
        EXPECT_EQ(ReadCsv(one), std::vector<CsvTable>{tables[t]});
        EXPECT_EQ(one.find("\r\n\r\n"), std::string::npos);
      }
    }
  }
}

// A spreadsheet or a script tells the tables of a report apart by their headers alone: a
// plane's tables name the plane in the columns that hold its values, as report b's and d's do.
TEST(BatchCsvTest, APlanesTablesNameThePlaneSoNoTwoTablesShareAHeader) {
  for (const char report : {'a', 'b', 'c', 'd'}) {
    SCOPED_TRACE(std::string("report ") + report);
    const ParamCase& c = ParamCases().front();
    const std::vector<CsvTable> tables =
        ReadCsv(Batch(Params(c), Job(report, ReportFormat::kCsv, "", c.ground)));
    const std::vector<std::string> names = ReportTableNames(report);
    ASSERT_EQ(tables.size(), names.size());
    for (size_t t = 0; t < tables.size(); ++t) {
      for (size_t u = 0; u < t; ++u)
        EXPECT_NE(tables[t][0], tables[u][0]) << names[t] << " and " << names[u];
      for (const char* plane : {"horizontal", "vertical", "tilted"}) {
        if (!names[t].starts_with(plane)) continue;
        const std::string on_it = std::string(" on the ") + plane + " plane [";
        EXPECT_TRUE(std::any_of(
            tables[t][0].begin(), tables[t][0].end(),
            [&](const std::string& column) { return column.find(on_it) != std::string::npos; }))
            << names[t];
      }
    }
  }
}

// One table in text is its lines in the whole report's text.
TEST(BatchCsvTest, OneTableInTextIsItsPartOfTheReport) {
  for (const char report : {'a', 'b', 'c', 'd'}) {
    const params::ParamSet p = Params(ParamCases()[0]);
    const std::string whole = Batch(p, Job(report, ReportFormat::kText));
    for (const std::string& name : ReportTableNames(report)) {
      SCOPED_TRACE(std::string("report ") + report + ", " + name);
      const std::string one = Batch(p, Job(report, ReportFormat::kText, name));
      ASSERT_FALSE(one.empty());
      EXPECT_EQ(one.find("\n\n"), std::string::npos);
      // A table that stands beside another is merged into its lines there.
      std::istringstream lines(one);
      for (std::string line; std::getline(lines, line);) {
        std::string trimmed = line.substr(line.find_first_not_of(' ') == std::string::npos
                                              ? line.size()
                                              : line.find_first_not_of(' '));
        EXPECT_NE(whole.find(trimmed), std::string::npos) << line;
      }
    }
  }
}

}  // namespace
}  // namespace orb::calc
