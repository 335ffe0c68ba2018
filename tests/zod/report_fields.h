// Test support: the fields of the calculator's report tables as the screen shows them, so that
// a page's digits can be held against the report's own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calc/report_table.h"
#include "platform/cp437.h"

namespace orb::zod::testing {

// The fields of a row template, as (first byte, width): a run of "#" with at most one ".", or
// a text field "\ ... \".
inline std::vector<std::pair<size_t, size_t>> Fields(const std::string& tmpl) {
  std::vector<std::pair<size_t, size_t>> fields;
  for (size_t i = 0; i < tmpl.size();) {
    const size_t start = i;
    if (tmpl[i] == '\\') {
      i = tmpl.find('\\', i + 1) + 1;
    } else if (tmpl[i] == '#' || (tmpl[i] == '.' && i + 1 < tmpl.size() && tmpl[i + 1] == '#')) {
      bool point = false;
      while (i < tmpl.size() && (tmpl[i] == '#' || (tmpl[i] == '.' && !point))) {
        point = point || tmpl[i] == '.';
        ++i;
      }
    } else {
      ++i;
      continue;
    }
    fields.emplace_back(start, i - start);
  }
  return fields;
}

// Fields first..last of row `index` of a report table, as the screen shows them (UTF-8).
inline std::string RowFields(const calc::ReportTable& t, size_t index, size_t first, size_t last) {
  const auto fields = Fields(t.row_template);
  const std::string line = t.Rows().at(index);
  const size_t from = fields.at(first).first;
  const size_t to = fields.at(last).first + fields.at(last).second;
  return platform::Cp437ToUtf8(line.substr(from, to - from));
}

}  // namespace orb::zod::testing
