#include "calc/report_table.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "runtime/float_chars.h"

namespace orb::calc {

namespace {

// A month, a day or a minute in two digits at least ("06", "30").
void AppendTwoDigits(std::string& out, float v) {
  if (v >= 0.0f && v < 10.0f) out += '0';
  runtime::AppendShortestText(out, v);
}

void AppendInteger(std::string& out, int v) {
  std::array<char, 16> buf;
  out.append(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr);
}

}  // namespace

ReportCell ReportCell::Number(float v) {
  ReportCell cell(Kind::kNumber);
  cell.numbers_[0] = v;
  return cell;
}

ReportCell ReportCell::Integer(int v) {
  ReportCell cell(Kind::kInteger);
  cell.numbers_[0] = static_cast<float>(v);
  cell.integer_ = v;
  return cell;
}

ReportCell ReportCell::Text(std::string_view cp437) {
  ReportCell cell(Kind::kText);
  cell.text_ = std::string(cp437);
  return cell;
}

ReportCell ReportCell::Clock(float hour, float minute) {
  ReportCell cell(Kind::kClock);
  cell.numbers_ = {hour, minute};
  return cell;
}

ReportCell ReportCell::Date(int month, int day) {
  ReportCell cell(Kind::kDate);
  cell.numbers_ = {static_cast<float>(month), static_cast<float>(day)};
  return cell;
}

ReportCell ReportCell::HourAt(int hour, int minute) {
  ReportCell cell(Kind::kHourAt);
  cell.numbers_ = {static_cast<float>(hour), static_cast<float>(minute)};
  cell.integer_ = hour;
  return cell;
}

ReportCell ReportCell::Blank() {
  return ReportCell(Kind::kBlank);
}

void ReportCell::AppendArgs(std::vector<runtime::UsingArg>& args) const {
  switch (kind_) {
    case Kind::kBlank:
      return;
    case Kind::kText:
      args.emplace_back(std::string_view(text_));
      return;
    case Kind::kClock:
    case Kind::kDate:
      args.emplace_back(numbers_[0]);
      args.emplace_back(numbers_[1]);
      return;
    case Kind::kNumber:
    case Kind::kInteger:
    case Kind::kHourAt:
      args.emplace_back(numbers_[0]);
      return;
  }
}

void ReportCell::AppendCsv(std::string& out) const {
  switch (kind_) {
    case Kind::kBlank:
      return;
    case Kind::kText:
      out += platform::Cp437ToUtf8(text_);
      return;
    case Kind::kNumber:
      runtime::AppendShortestText(out, numbers_[0]);
      return;
    case Kind::kInteger:
      AppendInteger(out, integer_);
      return;
    case Kind::kClock:
      runtime::AppendShortestText(out, numbers_[0]);
      out += ':';
      AppendTwoDigits(out, numbers_[1]);
      return;
    case Kind::kDate:
      AppendTwoDigits(out, numbers_[0]);
      out += '/';
      AppendTwoDigits(out, numbers_[1]);
      return;
    case Kind::kHourAt:
      AppendInteger(out, integer_);
      out += ':';
      AppendTwoDigits(out, numbers_[1]);
      return;
  }
}

std::string FillTemplate(std::string_view tmpl, const std::vector<ReportCell>& cells) {
  std::vector<runtime::UsingArg> args;
  for (const ReportCell& cell : cells) cell.AppendArgs(args);
  return runtime::UsingArgs(tmpl, args);
}

void ReportTable::AddRow(std::vector<ReportCell> cells) {
  if (cells.size() != columns.size()) {
    // A fault of the builder, not of anything the user gave: no value may go out under
    // another column's name, in a release build neither. The terminal is given back on abort.
    std::fprintf(stderr, "orb: table %s: a row of %zu cells for %zu columns\n", name.c_str(),
                 cells.size(), columns.size());
    std::abort();
  }
  records.push_back(std::move(cells));
}

std::string ReportTable::Summary(std::string_view tmpl, std::vector<ReportCell> cells) {
  std::string line = FillTemplate(tmpl, cells);
  if (records.empty()) records.emplace_back();
  for (ReportCell& cell : cells) records.front().push_back(std::move(cell));
  return line;
}

std::vector<std::string> ReportTable::Rows() const {
  std::vector<std::string> lines;
  if (row_template.empty()) return lines;
  lines.reserve(records.size());
  for (const std::vector<ReportCell>& record : records) {
    lines.push_back(FillTemplate(row_template, record));
  }
  return lines;
}

std::vector<std::string> ReportTable::Lines() const {
  std::vector<std::string> lines = head;
  lines.resize(lines.size() + static_cast<size_t>(head_gap));
  for (std::string& row : Rows()) lines.push_back(std::move(row));
  lines.insert(lines.end(), foot.begin(), foot.end());
  return lines;
}

void Overlay(std::string& line, size_t at, std::string_view text) {
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

}  // namespace orb::calc
