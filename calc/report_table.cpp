#include "calc/report_table.h"

#include <cmath>

#include "platform/cp437.h"
#include "runtime/float_chars.h"

namespace orb::calc {

namespace {

std::string Shortest(float v) {
  return runtime::ShortestText(v);
}

std::string TwoDigits(float v) {
  std::string text = Shortest(v);
  return v >= 0.0f && v < 10.0f ? "0" + text : text;
}

}  // namespace

ReportCell ReportCell::Number(float v) {
  ReportCell cell;
  cell.numbers_[0] = v;
  cell.fields_ = 1;
  cell.csv_ = Shortest(v);
  return cell;
}

ReportCell ReportCell::Integer(int v) {
  ReportCell cell = Number(static_cast<float>(v));
  cell.csv_ = std::to_string(v);
  return cell;
}

ReportCell ReportCell::Text(std::string_view cp437) {
  ReportCell cell;
  cell.text_ = std::string(cp437);
  cell.csv_ = platform::Cp437ToUtf8(cp437);
  return cell;
}

ReportCell ReportCell::Clock(float hour, float minute) {
  ReportCell cell;
  cell.numbers_ = {hour, minute};
  cell.fields_ = 2;
  cell.csv_ = Shortest(hour) + ":" + TwoDigits(minute);
  return cell;
}

ReportCell ReportCell::Date(int month, int day) {
  ReportCell cell;
  cell.numbers_ = {static_cast<float>(month), static_cast<float>(day)};
  cell.fields_ = 2;
  cell.csv_ = TwoDigits(static_cast<float>(month)) + "/" + TwoDigits(static_cast<float>(day));
  return cell;
}

ReportCell ReportCell::HourAt(int hour, int minute) {
  ReportCell cell = Number(static_cast<float>(hour));
  cell.csv_ = std::to_string(hour) + ":" + TwoDigits(static_cast<float>(minute));
  return cell;
}

ReportCell ReportCell::Blank() {
  ReportCell cell;
  cell.blank_ = true;
  return cell;
}

void ReportCell::AppendArgs(std::vector<runtime::UsingArg>& args) const {
  if (blank_) return;
  if (fields_ == 0) {
    args.emplace_back(std::string_view(text_));
    return;
  }
  for (int i = 0; i < fields_; ++i) args.emplace_back(numbers_[static_cast<size_t>(i)]);
}

std::string FillTemplate(std::string_view tmpl, const std::vector<ReportCell>& cells) {
  std::vector<runtime::UsingArg> args;
  for (const ReportCell& cell : cells) cell.AppendArgs(args);
  return runtime::UsingArgs(tmpl, args);
}

void ReportTable::AddRow(std::string_view tmpl, std::vector<ReportCell> cells) {
  rows.push_back(FillTemplate(tmpl, cells));
  records.push_back(std::move(cells));
}

std::string ReportTable::Summary(std::string_view tmpl, std::vector<ReportCell> cells) {
  std::string line = FillTemplate(tmpl, cells);
  if (records.empty()) records.emplace_back();
  for (ReportCell& cell : cells) records.front().push_back(std::move(cell));
  return line;
}

std::vector<std::string> ReportTable::Lines() const {
  std::vector<std::string> lines = head;
  lines.resize(lines.size() + static_cast<size_t>(head_gap));
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.insert(lines.end(), foot.begin(), foot.end());
  return lines;
}

void Overlay(std::string& line, size_t at, std::string_view text) {
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

}  // namespace orb::calc
