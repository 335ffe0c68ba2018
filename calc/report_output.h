// A report's tables as a batch writes them: UTF-8 text laid out as the screens lay them out,
// or CSV.
#pragma once

#include <string>
#include <string_view>

#include "calc/report_table.h"

namespace orb::calc {

// Appended to out: the tables' lines without page stops: each table once, in UTF-8 without trailing
// blanks, from its screen column; a blank line between tables, none before a table that follows the
// one before it, and a table beside the one before it merged into its lines.
void AppendTablesText(const ReportTables& tables, std::string& out);

// RFC 4180 CSV with CR LF line ends: per table a header row of column names, then its
// records; a blank line between tables. Appended to out, each number written straight into it.
void AppendTablesCsv(const ReportTables& tables, std::string& out);

// One CSV field of UTF-8 text, quoted where RFC 4180 asks (a comma, a quote, a line end).
void AppendCsvText(std::string& out, std::string_view text);

}  // namespace orb::calc
