#include "calc/report_output.h"

#include "platform/cp437.h"

namespace orb::calc {

namespace {

std::vector<std::string> ScreenLines(const ReportTable& table) {
  std::vector<std::string> lines = table.Lines();
  const std::string indent(static_cast<size_t>(table.col - 1), ' ');
  for (std::string& line : lines) line = indent + line;
  return lines;
}

void AddBeside(std::vector<std::string>& block, const ReportTable& side) {
  const std::vector<std::string> lines = side.Lines();
  if (block.size() < lines.size()) block.resize(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    Overlay(block[i], static_cast<size_t>(side.col - 1), lines[i]);
  }
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

template <typename Fields>
void CsvRecord(std::string& out, const Fields& fields) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out += ',';
    first = false;
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, ReportCell>) {
      out += CsvField(field.csv());
    } else {
      out += CsvField(field);
    }
  }
  out += "\r\n";
}

}  // namespace

std::string TablesText(const ReportTables& tables) {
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
  std::string text;
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (b > 0) text += '\n';
    for (const std::string& line : blocks[b]) {
      std::string utf8 = platform::Cp437ToUtf8(line);
      utf8.erase(utf8.find_last_not_of(' ') + 1);
      text += utf8 + '\n';
    }
  }
  return text;
}

std::string TablesCsv(const ReportTables& tables) {
  std::string csv;
  for (size_t t = 0; t < tables.size(); ++t) {
    if (t > 0) csv += "\r\n";
    CsvRecord(csv, tables[t].columns);
    for (const std::vector<ReportCell>& record : tables[t].records) CsvRecord(csv, record);
  }
  return csv;
}

}  // namespace orb::calc
