#include "calc/report_output.h"

#include <algorithm>

#include "platform/cp437.h"

namespace orb::calc {

namespace {

std::vector<std::string> ScreenLines(const ReportTable& table) {
  std::vector<std::string> lines = table.Lines();
  const std::string indent(static_cast<size_t>(table.col - 1), ' ');
  for (std::string& line : lines) line.insert(0, indent);
  return lines;
}

void AddBeside(std::vector<std::string>& block, const ReportTable& side) {
  const std::vector<std::string> lines = side.Lines();
  if (block.size() < lines.size()) block.resize(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    Overlay(block[i], static_cast<size_t>(side.col - 1), lines[i]);
  }
}

// The field appended to out from start, quoted as RFC 4180 wants it when it holds a comma, a
// quote or a line end.
void QuoteFrom(std::string& out, size_t start) {
  const auto needs_quotes = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  if (std::none_of(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), needs_quotes))
    return;
  const std::string field = out.substr(start);
  out.resize(start);
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendField(std::string& out, const std::string& text) {
  const size_t start = out.size();
  out += text;
  QuoteFrom(out, start);
}

void AppendField(std::string& out, const ReportCell& cell) {
  const size_t start = out.size();
  cell.AppendCsv(out);
  if (cell.is_text()) QuoteFrom(out, start);
}

template <typename Fields>
void CsvRecord(std::string& out, const Fields& fields) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out += ',';
    first = false;
    AppendField(out, field);
  }
  out += "\r\n";
}

}  // namespace

void AppendTablesText(const ReportTables& tables, std::string& out) {
  std::vector<std::vector<std::string>> blocks;
  for (const ReportTable& table : tables) {
    if (blocks.empty() || table.placement == TablePlacement::kApart) {
      blocks.push_back(ScreenLines(table));
    } else if (table.placement == TablePlacement::kFollows) {
      const std::vector<std::string> lines = ScreenLines(table);
      blocks.back().insert(blocks.back().end(), lines.begin(), lines.end());
    } else {
      AddBeside(blocks.back(), table);
    }
  }
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (b > 0) out += '\n';
    for (const std::string& line : blocks[b]) {
      out += platform::Cp437ToUtf8(line.substr(0, line.find_last_not_of(' ') + 1));
      out += '\n';
    }
  }
}

void AppendCsvText(std::string& out, std::string_view text) {
  const size_t start = out.size();
  out += text;
  QuoteFrom(out, start);
}

void AppendTablesCsv(const ReportTables& tables, std::string& out) {
  for (size_t t = 0; t < tables.size(); ++t) {
    if (t > 0) out += "\r\n";
    CsvRecord(out, tables[t].columns);
    for (const std::vector<ReportCell>& record : tables[t].records) CsvRecord(out, record);
  }
}

}  // namespace orb::calc
